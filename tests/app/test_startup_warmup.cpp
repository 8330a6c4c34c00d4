/*
 * Checks that the start-up warm-up registers the embedded fonts and that text naming no face is
 * drawn with them. The warm-up runs once, before the other tests, which all depend on the fonts it
 * leaves registered. The rest builds small QML texts and asks which face they really get.
 */
#include "app/startup_warmup.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include <memory>

using namespace brindle;

class TestStartupWarmup : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The warm-up object is gone when this function returns, yet the later tests still need
        // its fonts: the registration has to outlive it.
        StartupWarmup warmup;
        warmup.awaitFonts();
    }

    void embeddedFacesAreRegistered()
    {
        const QStringList families = QFontDatabase::families();
        QVERIFY(families.contains(QStringLiteral("Roboto")));
        QVERIFY(families.contains(QStringLiteral("Material Icons")));
    }

    // A text that names no face, or is laid out before its own font is applied, is drawn in the
    // house face and not in the system's sans-serif.
    void textWithoutAFaceIsDrawnInTheHouseFace_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::newRow("no font at all") << QByteArray("import QtQuick\nText { text: \"Brindle\" }");
        QTest::newRow("size only") << QByteArray("import QtQuick\nText { text: \"Brindle\"; font.pixelSize: 15 }");
        QTest::newRow("weight only") << QByteArray(
            "import QtQuick\nText { text: \"Brindle\"; font.weight: Font.Bold }");
    }

    void textWithoutAFaceIsDrawnInTheHouseFace()
    {
        QFETCH(QByteArray, qml);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(qml, QUrl());
        std::unique_ptr<QObject> text(component.create());
        QVERIFY2(text, qPrintable(component.errorString()));
        // QFontInfo gives the family that font matching ends up with, where QFont::family() would
        // only repeat what was asked for.
        QCOMPARE(QFontInfo(text->property("font").value<QFont>()).family(), QStringLiteral("Roboto"));
    }
};

// The font database needs a QGuiApplication, so the guiless main would not do here.
QTEST_MAIN(TestStartupWarmup)
#include "test_startup_warmup.moc"

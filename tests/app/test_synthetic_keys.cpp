// The scripted clicks of --screenshot-keys on a real window: "until:NAME" lets the window run
// until the item is shown, so that a click on a button that only comes later still lands.
#include "app/synthetic_keys.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

class TestSyntheticKeys : public QObject {
    Q_OBJECT

private slots:
    void clickLandsOnceItsItemIsShown_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("clicks");
        QTest::newRow("at once, before the button is shown") << QStringList({"click:late"}) << 0;
        QTest::newRow("once it is shown") << QStringList({"until:late", "click:late"}) << 1;
        QTest::newRow("shown, then clicked twice") << QStringList({"until:late", "click:late", "click:late"}) << 2;
    }

    void clickLandsOnceItsItemIsShown()
    {
        QFETCH(QStringList, keys);
        QFETCH(int, clicks);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // The button appears a moment after the keys start, as the update screen's buttons do.
        component.setData(R"(
import QtQuick
import QtQuick.Window
Window {
    width: 300; height: 200
    property int clicks: 0
    Rectangle {
        id: late
        objectName: "late"
        visible: false
        anchors.fill: parent
        MouseArea { anchors.fill: parent; onClicked: clicks++ }
    }
    Timer { objectName: "reveal"; interval: 300; onTriggered: late.visible = true }
}
)",
                          QUrl(QStringLiteral("qrc:/test/LateButton.qml")));
        std::unique_ptr<QObject> created(component.create());
        auto* window = qobject_cast<QQuickWindow*>(created.get());
        QVERIFY2(window, qPrintable(component.errorString()));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));

        QObject* reveal = window->findChild<QObject*>(QStringLiteral("reveal"));
        QVERIFY(reveal);
        reveal->setProperty("running", true);
        brindle::pressSyntheticKeys(window, keys);
        QCOMPARE(window->property("clicks").toInt(), clicks);
    }
};

QTEST_MAIN(TestSyntheticKeys)
#include "test_synthetic_keys.moc"

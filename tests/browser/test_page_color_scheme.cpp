// The Chromium flags that tell pages the browser is dark.
#include "browser/page_color_scheme.h"

#include <QtTest>

using namespace brindle;

class TestPageColorScheme : public QObject {
    Q_OBJECT

private slots:
    // With dark off the flags come back unchanged; with it on, the setting is appended unless
    // already there.
    void flags_data()
    {
        QTest::addColumn<QByteArray>("flags");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray dark = "--blink-settings=preferredColorScheme=0";
        QTest::newRow("light keeps none") << QByteArray() << false << QByteArray();
        QTest::newRow("light keeps others") << QByteArray("--a --b") << false << QByteArray("--a --b");
        QTest::newRow("dark alone") << QByteArray() << true << dark;
        // Outer spaces are trimmed and one space joins the setting, while the space inside the
        // quoted value must survive.
        QTest::newRow("dark after others") << QByteArray(" --host-resolver-rules=\"MAP * 127.0.0.1\" ") << true
                                           << "--host-resolver-rules=\"MAP * 127.0.0.1\" " + dark;
        // Applying the function to its own result must change nothing, so a repeated call does not
        // pile up copies.
        QTest::newRow("dark once") << QByteArray("--a " + dark) << true << QByteArray("--a " + dark);
    }

    void flags()
    {
        QFETCH(QByteArray, flags);
        QFETCH(bool, dark);
        QFETCH(QByteArray, expected);
        QCOMPARE(chromiumFlagsForPages(flags, dark), expected);
    }
};

QTEST_GUILESS_MAIN(TestPageColorScheme)
#include "test_page_color_scheme.moc"

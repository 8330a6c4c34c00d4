// Which words from outside may become file names, and which names Windows keeps for devices.
#include "core/safe_names.h"

#include <QtTest>

using namespace brindle;

class TestSafeNames : public QObject {
    Q_OBJECT

private slots:
    void windowsReservedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("reserved");
        for (const char* device : {"CON", "prn", "Aux", "nul", "COM1", "com9", "COM0", "LPT1", "lpt9", "CONIN$",
                                   "conout$", "nul.txt", "NUL.tar.gz", "con .txt", "CON.", "Conin$.log"}) {
            QTest::newRow(device) << QString::fromLatin1(device) << true;
        }
        for (const char16_t* superscript :
             {u"COM\u00b9", u"COM\u00b2", u"COM\u00b3", u"LPT\u00b9", u"lpt\u00b2", u"LPT\u00b3.txt"}) {
            QTest::newRow(qPrintable(QString::fromUtf16(superscript))) << QString::fromUtf16(superscript) << true;
        }
        for (const char* plain :
             {"CONSOLE", "conin", "CONOUT", "COM10", "LPT", "COM", "xnul", "nul_", "a.nul", "con-1", "CONIN$x", ""}) {
            QTest::newRow(*plain ? plain : "empty") << QString::fromLatin1(plain) << false;
        }
        QTest::newRow("superscript four") << QString::fromUtf16(u"COM\u2074") << false;
        QTest::newRow("line feed before the extension") << QStringLiteral("CON\n.txt") << false;
    }

    void windowsReservedNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, reserved);
        QCOMPARE(isWindowsReservedName(name), reserved);
    }

    void safeNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("safe");
        QTest::newRow("locale code") << "de" << true;
        QTest::newRow("region tag") << "pt-BR" << true;
        QTest::newRow("underscore and digits") << "zh_Hant_2" << true;
        QTest::newRow("64 characters") << QString(64, u'a') << true;
        QTest::newRow("65 characters") << QString(65, u'a') << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("parent folder") << ".." << false;
        QTest::newRow("with an extension") << "sky.png" << false;
        QTest::newRow("slash") << "a/b" << false;
        QTest::newRow("backslash") << "a\\b" << false;
        QTest::newRow("drive") << "C:x" << false;
        QTest::newRow("space") << "a b" << false;
        QTest::newRow("trailing line feed") << "de\n" << false;
        QTest::newRow("NUL inside") << QString::fromUtf16(u"d\u0000e", 3) << false;
        QTest::newRow("letter outside ASCII") << QString::fromUtf16(u"d\u00e9") << false;
        QTest::newRow("device name") << "CON" << false;
        QTest::newRow("device name, lower case") << "lpt3" << false;
        QTest::newRow("device-like but longer") << "CON1" << true;
    }

    void safeNames()
    {
        QFETCH(QString, text);
        QFETCH(bool, safe);
        QCOMPARE(isSafeName(text), safe);
    }
};

QTEST_GUILESS_MAIN(TestSafeNames)
#include "test_safe_names.moc"

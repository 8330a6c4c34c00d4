#include "browser/chrome_auto_hide.h"
#include "browser/page_signals.h"

#include <QtTest>

using namespace brindle;

class TestPageSignals : public QObject {
    Q_OBJECT

private slots:
    void progress_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<double>("progress");
        QTest::addColumn<bool>("loading");
        QTest::newRow("-5") << -5 << 0.0 << true;
        QTest::newRow("0") << 0 << 0.0 << true;
        QTest::newRow("42") << 42 << 0.42 << true;
        QTest::newRow("99") << 99 << 0.99 << true;
        QTest::newRow("100") << 100 << 1.0 << false;
        QTest::newRow("120") << 120 << 1.0 << false;
    }

    void progress()
    {
        QFETCH(int, percent);
        QFETCH(double, progress);
        QFETCH(bool, loading);
        QCOMPARE(mapLoadProgress(percent), (LoadProgress{progress, loading}));
    }

    void cssColor_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("colour"); // empty: none
        QTest::newRow("null") << QVariant() << "";
        QTest::newRow("#abc") << QVariant("#abc") << "#ffaabbcc";
        QTest::newRow("quoted #abc") << QVariant("\"#abc\"") << "#ffaabbcc";
        QTest::newRow("#A1B2C3 padded") << QVariant("  #A1B2C3 ") << "#ffa1b2c3";
        QTest::newRow("8 digits") << QVariant("#aabbccdd") << "";
        QTest::newRow("#ab") << QVariant("#ab") << "";
        QTest::newRow("#ggg") << QVariant("#ggg") << "";
        QTest::newRow("signed hex") << QVariant("#+12345") << "";
        QTest::newRow("rgb") << QVariant("rgb(10, 20, 30)") << "#ff0a141e";
        QTest::newRow("rgba opaque enough") << QVariant("rgba(10, 20, 30, 0.05)") << "#ff0a141e";
        QTest::newRow("rgba too faint") << QVariant("rgba(10, 20, 30, 0.04)") << "";
        QTest::newRow("clamped and rounded") << QVariant("rgb(300, 1, 12.6)") << "#ffff010d";
        QTest::newRow("channel past the range of int")
            << QVariant("rgb(2147483648,0,99999999999999999999)") << "#ffff00ff";
        QTest::newRow("minus sign") << QVariant("rgb(10, -1, 3)") << "";
        QTest::newRow("inside other text") << QVariant("color: rgb(1,2,3) !important") << "#ff010203";
        QTest::newRow("transparent") << QVariant("transparent") << "";
        QTest::newRow("null text") << QVariant("null") << "";
        QTest::newRow("undefined") << QVariant("undefined") << "";
        QTest::newRow("empty quotes") << QVariant("\"\"") << "";
        QTest::newRow("unreadable channel") << QVariant("rgb(1.2.3, 4, 5)") << "";
    }

    void cssColor()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, colour);
        const std::optional<QColor> parsed = parseCssColor(value);
        QCOMPARE(parsed ? parsed->name(QColor::HexArgb) : QString(), colour);
    }

    void overflowResult_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value"); // -99999: none
        QTest::newRow("integer") << "240" << 240;
        QTest::newRow("real rounds") << " 159.6 " << 160;
        QTest::newRow("quoted") << "\"75\"" << 75;
        QTest::newRow("junk around digits") << "px 12a3" << 123;
        QTest::newRow("nothing numeric") << "null" << -99999;
    }

    void overflowResult()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(parseOverflowResult(text).value_or(-99999), value);
    }
};

QTEST_GUILESS_MAIN(TestPageSignals)
#include "test_page_signals.moc"

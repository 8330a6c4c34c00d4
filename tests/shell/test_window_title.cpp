#include "shell/window_title.h"

#include <QtTest>

using namespace brindle;

class TestWindowTitle : public QObject {
    Q_OBJECT

private slots:
    void title_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("storedTitle");
        QTest::addColumn<bool>("showingHome");
        QTest::addColumn<QVariant>("pageTitle"); // null: none given
        QTest::addColumn<QString>("expected");

        QTest::newRow("home tab") << "about:home"
                                  << "Old" << false << QVariant("T") << "Vesk Browser";
        QTest::newRow("home panel shown") << "https://a.example/"
                                          << "A" << true << QVariant("T") << "Vesk Browser";
        QTest::newRow("page title") << "https://a.example/"
                                    << "Stored" << false << QVariant(" News ") << "Vesk Browser - News";
        QTest::newRow("stored title") << "https://a.example/"
                                      << "Stored" << false << QVariant() << "Vesk Browser - Stored";
        QTest::newRow("blank title: host") << "https://a.example/x"
                                           << "" << false << QVariant("   ") << "Vesk Browser - a.example";
        QTest::newRow("no host") << "data:text/plain,hi"
                                 << "" << false << QVariant() << "Vesk Browser";
    }

    void title()
    {
        QFETCH(QString, url);
        QFETCH(QString, storedTitle);
        QFETCH(bool, showingHome);
        QFETCH(QVariant, pageTitle);
        QFETCH(QString, expected);
        const BrowserTab tab{1, url, storedTitle, 0, false, true};
        const std::optional<QString> given =
            pageTitle.isNull() ? std::nullopt : std::optional<QString>(pageTitle.toString());
        QCOMPARE(windowTitleFor(tab, showingHome, given), expected);
    }

    void noActiveTab() { QCOMPARE(windowTitleFor(std::nullopt, false, QString("X")), QString("Vesk Browser")); }
};

QTEST_GUILESS_MAIN(TestWindowTitle)
#include "test_window_title.moc"

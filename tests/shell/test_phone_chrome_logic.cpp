// The phone layout's decisions: what the home board shows, the status strip's colour, the page
// jewel and the load line.
#include "providers/favorites_controller.h"
#include "providers/history_controller.h"
#include "shell/phone_chrome_logic.h"
#include "shell/phone_home_model.h"

#include <QtTest>

using namespace brindle;

namespace {

QVariantList favoritesOf(int count)
{
    QVariantList favorites;
    for (int i = 1; i <= count; ++i) {
        favorites.append(QVariant::fromValue(
            FavoriteItem{i, QStringLiteral("Fav %1").arg(i), QStringLiteral("https://f%1/").arg(i)}));
    }
    return favorites;
}

QVariantList historyOf(int count)
{
    QVariantList history;
    for (int i = 1; i <= count; ++i) {
        history.append(QVariant::fromValue(
            HistoryItem{i, QStringLiteral("https://h%1/").arg(i), QStringLiteral("Page %1").arg(i), 1000 - i}));
    }
    return history;
}

} // namespace

class TestPhoneChromeLogic : public QObject {
    Q_OBJECT

private slots:
    void homeBoardLimits_data()
    {
        QTest::addColumn<int>("favorites");
        QTest::addColumn<int>("history");
        QTest::addColumn<int>("favoriteRows");
        QTest::addColumn<int>("historyRows");
        QTest::addColumn<bool>("hairline");
        QTest::addColumn<bool>("historyShown");
        QTest::newRow("12 favourites and 30 history entries") << 12 << 30 << 8 << 5 << true << true;
        QTest::newRow("no favourites: the add row alone") << 0 << 3 << 0 << 3 << false << true;
        QTest::newRow("no history: no history card") << 2 << 0 << 2 << 0 << true << false;
        QTest::newRow("exactly the limits") << 8 << 5 << 8 << 5 << true << true;
    }

    void homeBoardLimits()
    {
        QFETCH(int, favorites);
        QFETCH(int, history);
        QFETCH(int, favoriteRows);
        QFETCH(int, historyRows);
        QFETCH(bool, hairline);
        QFETCH(bool, historyShown);
        PhoneHomeModel model;
        model.setFavorites(favoritesOf(favorites));
        model.setHistory(historyOf(history));
        QCOMPARE(model.favoriteRows().size(), favoriteRows);
        QCOMPARE(model.historyRows().size(), historyRows);
        QCOMPARE(model.addRowHairline(), hairline);
        QCOMPARE(model.historyShown(), historyShown);
        if (history > 0) {
            // Newest first, as the controller keeps them.
            QCOMPARE(model.historyRows().first().toMap().value("url").toString(), QStringLiteral("https://h1/"));
        }
    }

    void homeRowsShowTitlesAsStoredAndAddressesForUntitledHistory()
    {
        PhoneHomeModel model;
        model.setFavorites(QVariantList{QVariant::fromValue(FavoriteItem{1, QString(), QStringLiteral("https://f/")})});
        model.setHistory(
            QVariantList{QVariant::fromValue(HistoryItem{1, QStringLiteral("https://a/"), QString(), 5}),
                         QVariant::fromValue(HistoryItem{2, QStringLiteral("https://b/"), QStringLiteral("Bee"), 4})});
        QCOMPARE(model.favoriteRows().first().toMap().value("title").toString(), QString());
        QCOMPARE(model.historyRows().at(0).toMap().value("label").toString(), QStringLiteral("https://a/"));
        QCOMPARE(model.historyRows().at(1).toMap().value("label").toString(), QStringLiteral("Bee"));
    }

    void statusStrip_data()
    {
        QTest::addColumn<bool>("home");
        QTest::addColumn<QVariant>("reported");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("darkStatus");
        QTest::newRow("home board: transparent")
            << true << QVariant(QColor(Qt::black)) << false << QColor(Qt::transparent) << false;
        QTest::newRow("page colour") << false << QVariant(QColor(0x102030)) << false << QColor(0x102030) << true;
        QTest::newRow("light page colour") << false << QVariant(QColor(0xF0F0E0)) << true << QColor(0xF0F0E0) << false;
        QTest::newRow("no colour yet, light theme")
            << false << QVariant(QColor()) << false << QColor(Qt::white) << false;
        QTest::newRow("no colour yet, dark theme") << false << QVariant() << true << QColor(0x3A3542) << true;
    }

    void statusStrip()
    {
        QFETCH(bool, home);
        QFETCH(QVariant, reported);
        QFETCH(bool, dark);
        QFETCH(QColor, colour);
        QFETCH(bool, darkStatus);
        const QColor shown = PhoneChromeLogic::statusColor(home, reported, dark);
        QCOMPARE(shown, colour);
        QCOMPARE(PhoneChromeLogic::statusIsDark(home, shown), darkStatus);
    }

    void jewelAndLoadLine()
    {
        QVERIFY(PhoneChromeLogic::pageJewelShown(false, false));
        QVERIFY(!PhoneChromeLogic::pageJewelShown(true, false));
        QVERIFY(!PhoneChromeLogic::pageJewelShown(false, true));
        QCOMPARE(PhoneChromeLogic::loadLineFraction(0, true, false), 0.08);
        QCOMPARE(PhoneChromeLogic::loadLineFraction(0.5, true, false), 0.5);
        QCOMPARE(PhoneChromeLogic::loadLineFraction(1.7, true, false), 1.0);
        QCOMPARE(PhoneChromeLogic::loadLineFraction(0.5, false, false), 0.0);
        QCOMPARE(PhoneChromeLogic::loadLineFraction(0.5, true, true), 0.0);
    }
};

QTEST_GUILESS_MAIN(TestPhoneChromeLogic)
#include "test_phone_chrome_logic.moc"

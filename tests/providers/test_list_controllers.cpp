#include "core/browsing_tables.h"
#include "core/clock.h"
#include "core/local_db.h"
#include "providers/blacklist_controller.h"
#include "providers/favorites_controller.h"
#include "providers/history_controller.h"
#include "support/temp_profile.h"

#include <QSignalSpy>
#include <QTimeZone>
#include <QtTest>

using namespace brindle;

namespace {

HistoryItem visit(qint64 id, const QString& url, const QString& title) { return {id, url, title, id}; }

QStringList urlsOf(const QList<HistoryItem>& items)
{
    QStringList urls;
    for (const HistoryItem& item : items) {
        urls << item.url;
    }
    return urls;
}

} // namespace

class TestListControllers : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { Clock::reset(); }

    void historyLoadsOnCreationAndRecordsVisits()
    {
        test::TempProfile profile;
        profile.openDb();
        qint64 now = 1000;
        Clock::set([&] { return now; });
        BrowsingTables::profile().addHistory("https://old.example/", "Old");
        HistoryController history;
        QVERIFY(history.state().isEmpty());
        QSignalSpy changed(&history, &HistoryController::stateChanged);
        QVERIFY(changed.wait());
        QCOMPARE(history.state().size(), 1);

        now = 2000;
        history.record("https://a.example/", "First");
        now = 3000;
        history.record("https://a.example/", "Second");
        QCOMPARE(urlsOf(history.state()), QStringList({"https://a.example/", "https://old.example/"}));
        QCOMPARE(history.state().first().title, QString("Second"));
        QCOMPARE(history.state().first().visitedAt, 3000);
        QCOMPARE(history.model()->rowCount(), 2);

        changed.clear();
        history.record("about:home", "Home");
        QCOMPARE(changed.size(), 1); // reloaded all the same
        QCOMPARE(history.state().size(), 2);

        history.remove(history.state().last().id);
        QCOMPARE(urlsOf(history.state()), QStringList({"https://a.example/"}));
    }

    void clearingPublishesAnEmptyListAtOnce()
    {
        test::TempProfile profile;
        profile.openDb();
        HistoryController history;
        history.record("https://a.example/", "A");
        QSignalSpy changed(&history, &HistoryController::stateChanged);
        history.clear();
        QCOMPARE(changed.size(), 1);
        QVERIFY(history.state().isEmpty());
        QVERIFY(BrowsingTables::profile().listHistory().isEmpty());
        QCOMPARE(history.model()->rowCount(), 0);
    }

    // Ranges end at now, in now's time zone (here two hours east of UTC, 2026-12-14 00:30 local:
    // the day began half an hour ago).
    void historyRangeStarts_data()
    {
        QTest::addColumn<int>("range");
        QTest::addColumn<qint64>("msBeforeNow");
        QTest::newRow("last hour") << int(HistoryRange::LastHour) << qint64(3600 * 1000);
        QTest::newRow("today") << int(HistoryRange::Today) << qint64(30 * 60 * 1000);
        QTest::newRow("last 7 days") << int(HistoryRange::LastWeek) << qint64(7 * 24 * 3600 * 1000LL);
    }

    void historyRangeStarts()
    {
        QFETCH(int, range);
        QFETCH(qint64, msBeforeNow);
        const QDateTime now(QDate(2026, 12, 14), QTime(0, 30), QTimeZone(2 * 3600));
        const std::optional<qint64> start = historyRangeStart(HistoryRange(range), now);
        QVERIFY(start);
        QCOMPARE(now.toMSecsSinceEpoch() - *start, msBeforeNow);
        QVERIFY(!historyRangeStart(HistoryRange::Everything, now));
    }

    void clearingARangeKeepsOlderVisits()
    {
        test::TempProfile profile;
        profile.openDb();
        qint64 now = 10 * 3600 * 1000;
        Clock::set([&] { return now; });
        HistoryController history;
        history.record("https://two-hours.example/", "Old");
        now += 90 * 60 * 1000;
        history.record("https://half-hour.example/", "New");
        now += 30 * 60 * 1000;
        history.clearRange(HistoryRange::LastHour);
        QCOMPARE(urlsOf(history.state()), QStringList({"https://two-hours.example/"}));
        QCOMPARE(BrowsingTables::profile().listHistory().size(), 1);
    }

    void displayTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        QTest::newRow("title") << "News"
                               << "News";
        QTest::newRow("empty") << ""
                               << "https://a.example/";
        QTest::newRow("only spaces") << "   "
                                     << "https://a.example/";
        QTest::newRow("surrounding spaces kept") << "  News "
                                                 << "  News ";
    }

    void displayTitle()
    {
        QFETCH(QString, title);
        QFETCH(QString, shown);
        QCOMPARE(visit(1, "https://a.example/", title).displayTitle(), shown);
    }

    void suggestionsPickTheSixNewestMatches()
    {
        QList<HistoryItem> history;
        for (int i = 10; i >= 1; --i) { // newest first, as the controller holds it
            const bool matches = i <= 8;
            history << visit(i, QStringLiteral("https://site%1.example/").arg(i),
                             matches ? (i % 2 ? QStringLiteral("Rust News") : QStringLiteral("other")) : "x");
            if (matches && i % 2 == 0) {
                history.last().url = QStringLiteral("https://RUST.example/%1").arg(i);
            }
        }
        const QList<HistoryItem> suggestions = historySuggestionsFor(history, "  rUsT ", true);
        QCOMPARE(suggestions.size(), 6);
        QList<qint64> ids;
        for (const HistoryItem& item : suggestions) {
            ids << item.id;
        }
        QCOMPARE(ids, QList<qint64>({8, 7, 6, 5, 4, 3}));
        QVERIFY(historySuggestionsFor(history, "rust", false).isEmpty());
        QVERIFY(historySuggestionsFor(history, "   ", true).isEmpty());
    }

    void favoritesAppendAndRemove()
    {
        test::TempProfile profile;
        profile.openDb();
        FavoritesController favorites;
        QSignalSpy changed(&favorites, &FavoritesController::stateChanged);
        QVERIFY(changed.wait());
        QCOMPARE(favorites.state().size(), 2); // the seeds
        favorites.add("Same", "https://same.example/");
        favorites.add("Same", "https://same.example/");
        QCOMPARE(favorites.state().size(), 4); // no duplicate check
        QCOMPARE(favorites.state().last().url, QString("https://same.example/"));
        favorites.remove(favorites.state().first().id);
        QCOMPARE(favorites.state().size(), 3);
        QCOMPARE(favorites.model()->rowCount(), 3);
        QCOMPARE(favorites.model()->data(favorites.model()->index(0), Qt::UserRole + 1).toString(),
                 favorites.state().first().title);
    }

    // Undo puts the favourite back where it was, in the database as in the list, also after
    // another one was added meanwhile; a second undo has nothing to restore.
    void removedFavoriteComesBackInItsPlace_data()
    {
        QTest::addColumn<int>("removedAt");
        QTest::newRow("first") << 0;
        QTest::newRow("middle") << 1;
        QTest::newRow("last") << 2;
    }

    void removedFavoriteComesBackInItsPlace()
    {
        QFETCH(int, removedAt);
        test::TempProfile profile;
        profile.openDb();
        FavoritesController favorites;
        QSignalSpy changed(&favorites, &FavoritesController::stateChanged);
        QVERIFY(changed.wait());
        favorites.add("Third", "https://third.example/");
        const QList<FavoriteRow> before = LocalDb::listFavorites();
        QCOMPARE(before.size(), 3);
        const FavoriteRow& removed = before.at(removedAt);

        const auto answer = favorites.remove(removed.id);
        QVERIFY(answer);
        QCOMPARE(answer->title, removed.title);
        QCOMPARE(LocalDb::listFavorites().size(), 2);
        favorites.add("Meanwhile", "https://meanwhile.example/");

        QVERIFY(favorites.undoRemove());
        QList<FavoriteRow> after = LocalDb::listFavorites();
        QCOMPARE(after.size(), 4);
        const FavoriteRow& restored = after.at(removedAt);
        QCOMPARE(restored.id, removed.id);
        QCOMPARE(restored.title, removed.title);
        QCOMPARE(restored.url, removed.url);
        QCOMPARE(favorites.state().at(removedAt).id, removed.id);
        QCOMPARE(favorites.state().last().title, QString("Meanwhile"));
        QVERIFY(!favorites.undoRemove());
        QCOMPARE(LocalDb::listFavorites().size(), 4);
        QVERIFY(!favorites.remove(-1));
    }

    void blacklistBlocksUnblocksAndClears()
    {
        test::TempProfile profile;
        profile.openDb();
        qint64 now = 1;
        Clock::set([&] { return now; });
        BlacklistController blacklist;
        blacklist.blockForever("Pop.Example", QString("https://Pop.Example/x"));
        now = 2;
        blacklist.blockForever("pop.example", std::nullopt);
        now = 3;
        blacklist.blockForever("b.example", std::nullopt);
        QCOMPARE(blacklist.state().size(), 2);
        QCOMPARE(blacklist.state().first().host, QString("b.example"));
        QCOMPARE(blacklist.state().last().host, QString("pop.example"));
        QCOMPARE(blacklist.state().last().pattern, std::optional<QString>("https://Pop.Example/x"));
        QVERIFY(LocalDb::isBlacklisted("POP.example"));
        blacklist.unblock(blacklist.state().last().id);
        QVERIFY(!LocalDb::isBlacklisted("pop.example"));
        blacklist.clear();
        QVERIFY(blacklist.state().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestListControllers)
#include "test_list_controllers.moc"

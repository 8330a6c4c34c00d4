#include "core/browsing_tables.h"
#include "core/clock.h"
#include "core/errors.h"
#include "core/local_db.h"
#include "providers/dev_panel_sessions_controller.h"
#include "providers/tabs_controller.h"
#include "services/tab_pictures.h"
#include "services/tab_preview_store.h"
#include "support/temp_profile.h"

#include <QDir>
#include <QSignalSpy>
#include <QtTest>
#include <SQLiteCpp/SQLiteCpp.h>
#include <functional>
#include <map>

using namespace brindle;

namespace {

constexpr qint64 kMinute = 60 * 1000;

struct Fixture {
    test::TempProfile profile;
    qint64 now = 1'000'000'000;
    DevPanelSessionsController sessions;
    TabPictures pictures{TabPictures::Keeping::InProfile};
    std::unique_ptr<TabsController> tabs;

    Fixture()
    {
        profile.openDb();
        Clock::set([this] { return now; });
        tabs = std::make_unique<TabsController>(&sessions, BrowsingTables::profile(), pictures);
    }
    ~Fixture() { Clock::reset(); }

    // A stored tab as an earlier run left it.
    qint64 storeTab(const QString& url, qint64 lastActive, bool active = false, bool asleep = false)
    {
        const qint64 id = BrowsingTables::profile().insertTab(url);
        TabUpdate update;
        update.active = active;
        update.asleep = asleep;
        BrowsingTables::profile().updateTab(id, update);
        LocalDb::db().exec(
            ("UPDATE tabs SET last_active = " + std::to_string(lastActive) + " WHERE id = " + std::to_string(id)));
        return id;
    }

    QList<qint64> ids() const
    {
        QList<qint64> result;
        for (const BrowserTab& tab : tabs->state().tabs) {
            result << tab.id;
        }
        return result;
    }

    BrowserTab tab(qint64 id) const
    {
        for (const BrowserTab& tab : tabs->state().tabs) {
            if (tab.id == id) {
                return tab;
            }
        }
        qFatal("no tab %lld", id);
    }

    // Every stored column that an operation may change, one line per row.
    QStringList rowsInDb() const
    {
        QStringList result;
        for (const TabRow& row : BrowsingTables::profile().listTabs()) {
            result << QStringLiteral("%1 %2 active=%3 asleep=%4 at=%5")
                          .arg(row.id)
                          .arg(row.url)
                          .arg(row.isActive)
                          .arg(row.asleep)
                          .arg(row.lastActive);
        }
        return result;
    }

    QList<qint64> activeRowsInDb() const
    {
        QList<qint64> result;
        for (const TabRow& row : BrowsingTables::profile().listTabs()) {
            if (row.isActive) {
                result << row.id;
            }
        }
        return result;
    }
};

} // namespace

class TestTabsController : public QObject {
    Q_OBJECT

private slots:
    void startWithoutRestoreDropsStoredTabs()
    {
        Fixture f;
        f.storeTab("https://a.example/", f.now);
        f.storeTab("https://b.example/", f.now, true);
        f.storeTab("https://c.example/", f.now);
        f.tabs->load();
        QCOMPARE(f.tabs->state().tabs.size(), 1);
        QVERIFY(f.tabs->state().active()->isHome());
        QCOMPARE(BrowsingTables::profile().listTabs().size(), 1);
        QCOMPARE(f.tabs->model()->rowCount(), 1);
    }

    void restoreSelectsTheStoredActiveTab_data()
    {
        QTest::addColumn<int>("storedActive"); // index, -1 for none
        QTest::addColumn<int>("expectedActive");
        QTest::newRow("stored flag") << 2 << 2;
        QTest::newRow("no flag: first") << -1 << 0;
    }

    void restoreSelectsTheStoredActiveTab()
    {
        QFETCH(int, storedActive);
        QFETCH(int, expectedActive);
        Fixture f;
        LocalDb::setBool("restore_last_session", true);
        QList<qint64> stored;
        for (int i = 0; i < 3; ++i) {
            stored << f.storeTab(QStringLiteral("https://%1.example/").arg(i), f.now, i == storedActive);
        }
        f.tabs->load();
        QCOMPARE(f.ids(), stored);
        QCOMPARE(*f.tabs->state().activeId, stored[expectedActive]);
    }

    void restoredBackgroundTabsFallAsleep_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<qint64>("idleMs");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("asleep");
        QTest::newRow("exactly 5 minutes") << "https://a.example/" << 5 * kMinute << false << true;
        QTest::newRow("just under") << "https://a.example/" << 5 * kMinute - 1 << false << false;
        QTest::newRow("an hour") << "https://a.example/" << 60 * kMinute << false << true;
        QTest::newRow("active tab") << "https://a.example/" << 60 * kMinute << true << false;
        QTest::newRow("home tab") << "about:home" << 60 * kMinute << false << false;
        QTest::newRow("empty address") << "" << 60 * kMinute << false << false;
    }

    void restoredBackgroundTabsFallAsleep()
    {
        QFETCH(QString, url);
        QFETCH(qint64, idleMs);
        QFETCH(bool, active);
        QFETCH(bool, asleep);
        Fixture f;
        LocalDb::setBool("restore_last_session", true);
        const qint64 other = f.storeTab("https://other.example/", f.now, !active);
        const qint64 id = f.storeTab(url, f.now - idleMs, active);
        f.tabs->load();
        QCOMPARE(f.tab(id).asleep, asleep);
        QVERIFY(!f.tab(other).asleep);
        QCOMPARE(BrowsingTables::profile().listTabs().last().asleep, asleep);
        QCOMPARE(f.tab(id).lastActive, f.now - idleMs); // sleeping never touches the time
    }

    void closingTheLastTabLeavesOneHomeTab()
    {
        Fixture f;
        f.tabs->load();
        const qint64 only = *f.tabs->state().activeId;
        f.tabs->navigateActive("https://a.example/");
        f.tabs->closeTab(only);
        QCOMPARE(f.tabs->state().tabs.size(), 1);
        QVERIFY(f.tabs->state().active()->isHome());
        QVERIFY(*f.tabs->state().activeId != only);
        QCOMPARE(f.activeRowsInDb(), QList<qint64>{*f.tabs->state().activeId});
    }

    void closingABackgroundTabSelectsTheFirst()
    {
        Fixture f;
        f.tabs->load();
        const qint64 first = *f.tabs->state().activeId;
        const qint64 second = f.tabs->newTab("https://b.example/");
        const qint64 third = f.tabs->newTab("https://c.example/");
        QCOMPARE(*f.tabs->state().activeId, third);
        f.now += kMinute;
        f.tabs->closeTab(second);
        QCOMPARE(f.ids(), QList<qint64>({first, third}));
        QCOMPARE(*f.tabs->state().activeId, first);
        QCOMPARE(f.activeRowsInDb(), QList<qint64>{first});
        QVERIFY(f.tab(first).isActive);
        QCOMPARE(f.tab(first).lastActive, f.now);
    }

    // A tab opened behind the selected one: listed last, awake, with the selection left alone
    // in the state and the rows.
    void backgroundTabLeavesTheSelection()
    {
        Fixture f;
        f.tabs->load();
        const qint64 first = *f.tabs->state().activeId;
        const qint64 behind = f.tabs->openBackgroundTab("https://b.example/");
        QCOMPARE(f.ids(), QList<qint64>({first, behind}));
        QCOMPARE(*f.tabs->state().activeId, first);
        QCOMPARE(f.activeRowsInDb(), QList<qint64>{first});
        QCOMPARE(f.tab(behind).url, QStringLiteral("https://b.example/"));
        QVERIFY(!f.tab(behind).isActive);
        QVERIFY(!f.tab(behind).asleep);
    }

    void closingATabDropsItsPictureAndSession()
    {
        Fixture f;
        f.tabs->load();
        const qint64 id = f.tabs->newTab("https://a.example/");
        TabPreviewStore::save(id, "png bytes");
        f.sessions.open(id);
        f.tabs->closeTab(id);
        QVERIFY(!TabPreviewStore::pathFor(id));
        QVERIFY(!f.sessions.state().contains(id));
    }

    void closeAllTabsLeavesOneHomeTabAndNoPictures()
    {
        Fixture f;
        f.tabs->load();
        const qint64 a = f.tabs->newTab("https://a.example/");
        const qint64 b = f.tabs->newTab("https://b.example/");
        TabPreviewStore::save(a, "a");
        TabPreviewStore::save(b, "b");
        QVERIFY(QDir(TabPreviewStore::folder()).mkdir("kept"));
        f.sessions.open(a);
        f.tabs->closeAllTabs();
        QCOMPARE(f.tabs->state().tabs.size(), 1);
        QVERIFY(f.tabs->state().active()->isHome());
        QCOMPARE(BrowsingTables::profile().listTabs().size(), 1);
        QVERIFY(f.sessions.state().isEmpty());
        QCOMPARE(QDir(TabPreviewStore::folder()).entryList(QDir::Files), QStringList());
        QVERIFY(QDir(TabPreviewStore::folder()).exists("kept"));
    }

    // A private window's tabs: their rows stay in memory, and closing them leaves the profile's
    // rows and its picture of the tab that has the same id alone.
    void tabsInMemoryLeaveTheProfileAlone()
    {
        Fixture f;
        f.tabs->load();
        const qint64 normal = f.tabs->newTab("https://a.example/");
        TabPreviewStore::save(normal, "png bytes");
        const std::unique_ptr<BrowsingTables> tables = BrowsingTables::inMemory();
        TabPictures nowhere(TabPictures::Keeping::Nowhere);
        DevPanelSessionsController sessions;
        TabsController hidden(&sessions, *tables, nowhere);
        hidden.load();
        QCOMPARE(hidden.newTab("https://hidden.example/"), normal);
        hidden.navigateActive("https://hidden.example/next", QStringLiteral("Hidden"));
        QCOMPARE(tables->listTabs().size(), 2);
        QCOMPARE(tables->listTabs().last().url, QString("https://hidden.example/next"));
        hidden.closeAllTabs();
        QVERIFY(TabPreviewStore::pathFor(normal));
        QStringList stored;
        for (const TabRow& row : BrowsingTables::profile().listTabs()) {
            stored << row.url;
        }
        QCOMPARE(stored, QStringList({QString::fromLatin1(kHomeAddress), "https://a.example/"}));
    }

    // Closed tabs come back newest first, at their address and with their title, as the selected
    // tab; home tabs are not kept, and nothing is left to reopen once all are back.
    void closedTabsReopenNewestFirst()
    {
        Fixture f;
        f.tabs->load();
        const qint64 home = *f.tabs->state().activeId;
        const qint64 a = f.tabs->newTab("https://a.example/");
        f.tabs->setTitle(a, "A");
        const qint64 b = f.tabs->newTab("https://b.example/");
        const qint64 spare = f.tabs->newTab();
        QVERIFY(!f.tabs->canReopenClosedTab());
        f.tabs->closeTab(a);
        f.tabs->closeTab(spare);
        f.tabs->closeTab(b);
        QCOMPARE(f.ids(), QList<qint64>{home});
        QVERIFY(f.tabs->canReopenClosedTab());

        const std::optional<qint64> first = f.tabs->reopenClosedTab();
        QVERIFY(first);
        QCOMPARE(*f.tabs->state().activeId, *first);
        QCOMPARE(f.tab(*first).url, QString("https://b.example/"));
        const std::optional<qint64> second = f.tabs->reopenClosedTab();
        QVERIFY(second);
        QCOMPARE(f.tab(*second).url, QString("https://a.example/"));
        QCOMPARE(f.tab(*second).title, QString("A"));
        QCOMPARE(BrowsingTables::profile().listTabs().size(), 3);
        QVERIFY(!f.tabs->canReopenClosedTab());
        QCOMPARE(f.tabs->reopenClosedTab(), std::nullopt);
        QCOMPARE(BrowsingTables::profile().listTabs().size(), 3);
    }

    void closeAllTabsCanBeUndoneTabByTab()
    {
        Fixture f;
        f.tabs->load();
        f.tabs->newTab("https://a.example/");
        f.tabs->newTab("https://b.example/");
        f.tabs->closeAllTabs();
        QCOMPARE(f.tab(*f.tabs->reopenClosedTab()).url, QString("https://b.example/"));
        QCOMPARE(f.tab(*f.tabs->reopenClosedTab()).url, QString("https://a.example/"));
        QVERIFY(!f.tabs->canReopenClosedTab());
    }

    void navigationWakesAndTouchesTitlesDoNot()
    {
        Fixture f;
        LocalDb::setBool("restore_last_session", true);
        const qint64 id = f.storeTab("https://a.example/", f.now - 10 * kMinute, true, true);
        f.tabs->load();
        QVERIFY(f.tab(id).asleep); // as stored; the active tab is never put to sleep, nor woken by load
        f.now += kMinute;
        f.tabs->setTitle(id, "Renamed");
        QCOMPARE(f.tab(id).title, QString("Renamed"));
        QCOMPARE(f.tab(id).lastActive, f.now - 11 * kMinute);
        f.tabs->navigateActive("https://b.example/", QString("B"));
        QCOMPARE(f.tab(id).url, QString("https://b.example/"));
        QCOMPARE(f.tab(id).title, QString("B"));
        QVERIFY(!f.tab(id).asleep);
        QCOMPARE(f.tab(id).lastActive, f.now);
        f.tabs->navigateActive("https://c.example/");
        QCOMPARE(f.tab(id).title, QString("B")); // no title given: kept
    }

    // Views keep their delegates through a change that leaves the tab count as it was: only the
    // changed row is reported, and the model is reset when a tab comes or goes.
    void aChangedTabUpdatesItsRowInPlace()
    {
        Fixture f;
        f.tabs->load();
        const qint64 home = *f.tabs->state().activeId;
        const qint64 page = f.tabs->newTab("https://a.example/");
        QAbstractItemModel* model = f.tabs->model();
        QSignalSpy resets(model, &QAbstractItemModel::modelReset);
        QSignalSpy changes(model, &QAbstractItemModel::dataChanged);
        const int pageRow = f.ids().indexOf(page);
        const int titleRole = model->roleNames().key("title");

        f.tabs->setTitle(page, "Page A");
        QCOMPARE(resets.size(), 0);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.first().at(0).toModelIndex().row(), pageRow);
        QCOMPARE(model->index(pageRow, 0).data(titleRole).toString(), QString("Page A"));

        f.tabs->closeTab(home);
        QCOMPARE(resets.size(), 1);
        QCOMPARE(model->rowCount(), 1);
    }

    void selectingWakesATab()
    {
        Fixture f;
        f.tabs->load();
        const qint64 home = *f.tabs->state().activeId;
        const qint64 page = f.tabs->newTab("https://a.example/");
        f.now += 10 * kMinute;
        f.tabs->selectTab(home);
        f.tabs->sleepStale();
        QVERIFY(f.tab(page).asleep);
        QSignalSpy changed(f.tabs.get(), &TabsController::stateChanged);
        f.tabs->selectTab(page);
        QCOMPARE(changed.size(), 1);
        QVERIFY(!f.tab(page).asleep);
        QCOMPARE(f.activeRowsInDb(), QList<qint64>{page});
    }

    void newTabOpensHomeByDefault()
    {
        Fixture f;
        f.tabs->load();
        const qint64 id = f.tabs->newTab();
        QCOMPARE(f.tab(id).url, QString("about:home"));
        QCOMPARE(*f.tabs->state().activeId, id);
        QCOMPARE(f.activeRowsInDb(), QList<qint64>{id});
    }

    // Each operation writes several statements; the trigger refuses a later one. Without one
    // unit around them the earlier writes would stay: no active row, or a deleted tab.
    void aRefusedWriteLeavesTheTabsAsTheyWere_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("trigger");
        const QString refuseActivation = "BEFORE UPDATE OF is_active ON tabs WHEN NEW.is_active = 1 "
                                         "BEGIN SELECT RAISE(%1, 'tab write refused'); END";
        const QString refuseInsert = "BEFORE INSERT ON tabs BEGIN SELECT RAISE(%1, 'tab write refused'); END";
        QTest::newRow("select") << "select" << refuseActivation.arg("ABORT");
        QTest::newRow("select, whole transaction ended") << "select" << refuseActivation.arg("ROLLBACK");
        QTest::newRow("close a background tab") << "close background" << refuseActivation.arg("ABORT");
        QTest::newRow("close the selected tab") << "close selected" << refuseActivation.arg("ABORT");
        QTest::newRow("new tab") << "new" << refuseInsert.arg("ABORT");
        QTest::newRow("close all") << "close all" << refuseInsert.arg("ABORT");
        QTest::newRow("close all, whole transaction ended") << "close all" << refuseInsert.arg("ROLLBACK");
    }

    void aRefusedWriteLeavesTheTabsAsTheyWere()
    {
        QFETCH(QString, operation);
        QFETCH(QString, trigger);
        Fixture f;
        f.tabs->load();
        const qint64 first = *f.tabs->state().activeId;
        const qint64 second = f.tabs->newTab("https://b.example/");
        const qint64 selected = f.tabs->newTab("https://c.example/");
        f.sessions.open(second);
        f.sessions.open(selected);
        TabPreviewStore::save(second, "png bytes");
        f.now += kMinute;
        const QStringList rowsBefore = f.rowsInDb();
        LocalDb::db().exec(("CREATE TRIGGER refuse " + trigger).toStdString());
        QSignalSpy changed(f.tabs.get(), &TabsController::stateChanged);

        const std::map<QString, std::function<void()>> operations = {
            {"select", [&] { f.tabs->selectTab(first); }},
            {"close background", [&] { f.tabs->closeTab(second); }},
            {"close selected", [&] { f.tabs->closeTab(selected); }},
            {"new", [&] { f.tabs->newTab("https://d.example/"); }},
            {"close all", [&] { f.tabs->closeAllTabs(); }},
        };
        QString message = "<no error>";
        try {
            operations.at(operation)();
        } catch (const std::exception& error) {
            message = failureText(error);
        }

        QCOMPARE(message, QString("tab write refused"));
        QCOMPARE(f.rowsInDb(), rowsBefore);
        QCOMPARE(f.activeRowsInDb(), QList<qint64>{selected});
        QCOMPARE(changed.size(), 0);
        QCOMPARE(f.ids(), QList<qint64>({first, second, selected}));
        QCOMPARE(*f.tabs->state().activeId, selected);
        // The tabs that stayed keep their developer sessions and pictures.
        QVERIFY(f.sessions.state().contains(second));
        QVERIFY(f.sessions.state().contains(selected));
        QVERIFY(TabPreviewStore::pathFor(second));

        // The connection is left usable: once the trigger is gone the same operation goes through.
        LocalDb::db().exec("DROP TRIGGER refuse");
        operations.at(operation)();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(f.activeRowsInDb(), QList<qint64>{*f.tabs->state().activeId});
    }

    void activeFallsBackToTheFirstTab()
    {
        TabState state;
        QVERIFY(!state.active());
        state.tabs = {BrowserTab{1, "about:home", {}, 0, false, false}, BrowserTab{2, "x", {}, 0, false, false}};
        QVERIFY(!state.active());
        state.activeId = 2;
        QCOMPARE(state.active()->id, 2);
        state.activeId = 99;
        QCOMPARE(state.active()->id, 1);
    }
};

QTEST_GUILESS_MAIN(TestTabsController)
#include "test_tabs_controller.moc"

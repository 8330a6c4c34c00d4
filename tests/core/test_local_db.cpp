#include "core/browsing_tables.h"
#include "core/clock.h"
#include "core/errors.h"
#include "core/local_db.h"
#include "support/sql_trace.h"
#include "support/temp_profile.h"

#include <QDir>
#include <QtTest>
#include <SQLiteCpp/SQLiteCpp.h>
#include <functional>
#include <map>
#include <sqlite3.h>

using namespace brindle;

namespace {

QStringList tableNames(SQLite::Database& db)
{
    SQLite::Statement query(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
                                "ORDER BY name");
    QStringList names;
    while (query.executeStep()) {
        names << QString::fromStdString(query.getColumn(0).getString());
    }
    return names;
}

int userVersion(SQLite::Database& db) { return db.execAndGet("PRAGMA user_version").getInt(); }

// A file as version 1 of the program left it: every table but the credentials.
void writeVersionOneFile(const QString& path)
{
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec("CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)");
    db.exec("CREATE TABLE favorites (id INTEGER PRIMARY KEY AUTOINCREMENT, title TEXT NOT NULL, url TEXT NOT NULL, "
            "icon_url TEXT, sort_order INTEGER NOT NULL DEFAULT 0)");
    db.exec("CREATE TABLE tabs (id INTEGER PRIMARY KEY AUTOINCREMENT, url TEXT NOT NULL, title TEXT NOT NULL "
            "DEFAULT '', favicon TEXT, last_active INTEGER NOT NULL, asleep INTEGER NOT NULL DEFAULT 0, "
            "is_active INTEGER NOT NULL DEFAULT 0)");
    db.exec("CREATE TABLE popup_blacklist (id INTEGER PRIMARY KEY AUTOINCREMENT, host TEXT NOT NULL UNIQUE, "
            "pattern TEXT, created_at INTEGER NOT NULL)");
    db.exec("CREATE TABLE history (id INTEGER PRIMARY KEY AUTOINCREMENT, url TEXT NOT NULL, title TEXT NOT NULL "
            "DEFAULT '', visited_at INTEGER NOT NULL)");
    db.exec("CREATE TABLE locales (locale TEXT PRIMARY KEY NOT NULL, name TEXT NOT NULL, path TEXT NOT NULL, "
            "installed_at INTEGER NOT NULL)");
    db.exec("CREATE TABLE wallpapers (id TEXT PRIMARY KEY NOT NULL, url TEXT NOT NULL, local_path TEXT, "
            "sha256 TEXT, sort_order INTEGER NOT NULL DEFAULT 0)");
    db.exec("INSERT INTO favorites (title, url, sort_order) VALUES ('Mine', 'https://example.org/', 0)");
    db.exec("INSERT INTO settings VALUES ('theme_mode', 'dark')");
    db.exec("PRAGMA user_version = 1");
}

} // namespace

class TestLocalDb : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { Clock::reset(); }

    void newFileHasSchemaFourAndTheSeeds()
    {
        test::TempProfile profile;
        profile.openDb();
        auto& db = LocalDb::db();
        QCOMPARE(userVersion(db), 4);
        QCOMPARE(tableNames(db),
                 QStringList({"ad_allowed_sites", "credentials", "favorites", "filter_lists", "history", "locales",
                              "popup_blacklist", "settings", "site_permissions", "site_zoom", "tabs", "wallpapers"}));
        QVERIFY(db.execAndGet("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name = "
                              "'credentials_realm_hash'")
                    .getInt() == 1);
        QCOMPARE(QString::fromStdString(db.execAndGet("PRAGMA journal_mode").getString()), QString("wal"));

        const QList<FavoriteRow> favorites = LocalDb::listFavorites();
        QCOMPARE(favorites.size(), 2);
        QCOMPARE(favorites[0].title, QString("DuckDuckGo"));
        QCOMPARE(favorites[0].sortOrder, 0);
        QCOMPARE(favorites[1].title, QString("Wikipedia"));
        QCOMPARE(favorites[1].sortOrder, 1);
        for (const FavoriteRow& favorite : favorites) {
            const QUrl url(favorite.url);
            QCOMPARE(url.scheme(), QString("https"));
            QVERIFY(url.path().isEmpty());
        }
    }

    void reopeningKeepsDataAndAddsNoSeeds()
    {
        test::TempProfile profile;
        profile.openDb();
        LocalDb::deleteFavorite(LocalDb::listFavorites().first().id);
        LocalDb::close();
        profile.openDb();
        QCOMPARE(LocalDb::listFavorites().size(), 1);
    }

    void versionOneFileGainsTheLaterTablesOnly()
    {
        test::TempProfile profile;
        writeVersionOneFile(profile.databasePath());
        profile.openDb();
        auto& db = LocalDb::db();
        QCOMPARE(userVersion(db), 4);
        QVERIFY(tableNames(db).contains("credentials"));
        QVERIFY(tableNames(db).contains("site_zoom"));
        QVERIFY(tableNames(db).contains("site_permissions"));
        QCOMPARE(LocalDb::listFavorites().size(), 1); // no seeds added to an existing file
        QCOMPARE(LocalDb::listFavorites().first().url, QString("https://example.org/"));
        QCOMPARE(LocalDb::getSetting("theme_mode"), std::optional<QString>("dark"));
    }

    // A version-2 file, and one that a version-3 build wrote and a version-2 build then stamped
    // back down to 2 (its site_zoom table and rows already there): both open with every row.
    void versionTwoFileGainsSiteZoomAndKeepsItsRows_data()
    {
        QTest::addColumn<bool>("zoomTableThere");
        QTest::newRow("version 2") << false;
        QTest::newRow("stamped back from 3") << true;
    }

    void versionTwoFileGainsSiteZoomAndKeepsItsRows()
    {
        QFETCH(bool, zoomTableThere);
        test::TempProfile profile;
        profile.openDb();
        LocalDb::addFavorite("Kept", "https://kept.example/");
        BrowsingTables::profile().setSiteZoom("zoomed.example", 1.5);
        if (!zoomTableThere) {
            LocalDb::db().exec("DROP TABLE site_zoom");
        }
        LocalDb::db().exec("PRAGMA user_version = 2");
        LocalDb::close();

        profile.openDb();
        QCOMPARE(userVersion(LocalDb::db()), 4);
        QCOMPARE(LocalDb::listFavorites().last().url, QString("https://kept.example/"));
        QCOMPARE(BrowsingTables::profile().siteZoom("zoomed.example"),
                 zoomTableThere ? std::optional<double>(1.5) : std::nullopt);
        BrowsingTables::profile().setSiteZoom("other.example", 0.9);
        QCOMPARE(BrowsingTables::profile().siteZoom("other.example"), std::optional<double>(0.9));
        BrowsingTables::profile().clearSiteZoom("other.example");
        QCOMPARE(BrowsingTables::profile().siteZoom("other.example"), std::nullopt);
    }

    // A version-3 file, and one that a version-4 build wrote and a version-3 build then stamped
    // back down to 3 (its remembered answers already there): both open with every row.
    void versionThreeFileGainsSitePermissionsAndKeepsItsRows_data()
    {
        QTest::addColumn<bool>("permissionsTableThere");
        QTest::newRow("version 3") << false;
        QTest::newRow("stamped back from 4") << true;
    }

    void versionThreeFileGainsSitePermissionsAndKeepsItsRows()
    {
        QFETCH(bool, permissionsTableThere);
        test::TempProfile profile;
        profile.openDb();
        LocalDb::addFavorite("Kept", "https://kept.example/");
        BrowsingTables::profile().setSiteZoom("zoomed.example", 1.25);
        BrowsingTables::profile().addHistory("https://visited.example/", "Visited");
        BrowsingTables::profile().rememberSitePermission("https://maps.example", "geolocation", true);
        if (!permissionsTableThere) {
            LocalDb::db().exec("DROP TABLE site_permissions");
        }
        LocalDb::db().exec("PRAGMA user_version = 3");
        LocalDb::close();

        profile.openDb();
        QCOMPARE(userVersion(LocalDb::db()), 4);
        QVERIFY(tableNames(LocalDb::db()).contains("site_permissions"));
        QCOMPARE(LocalDb::listFavorites().last().url, QString("https://kept.example/"));
        QCOMPARE(BrowsingTables::profile().siteZoom("zoomed.example"), std::optional<double>(1.25));
        QCOMPARE(BrowsingTables::profile().listHistory().first().url, QString("https://visited.example/"));
        QCOMPARE(BrowsingTables::profile().sitePermission("https://maps.example", "geolocation"),
                 permissionsTableThere ? std::optional<bool>(true) : std::nullopt);
        BrowsingTables::profile().rememberSitePermission("https://chat.example", "notifications", false);
        QCOMPARE(BrowsingTables::profile().sitePermission("https://chat.example", "notifications"),
                 std::optional<bool>(false));
    }

    // One answer per site and feature: a second replaces the first, forgetting takes it away.
    void sitePermissionsKeepOneAnswerPerSiteAndFeature()
    {
        test::TempProfile profile;
        profile.openDb();
        qint64 now = 1000;
        Clock::set([&] { return now; });
        BrowsingTables::profile().rememberSitePermission("https://maps.example", "geolocation", true);
        BrowsingTables::profile().rememberSitePermission("https://chat.example", "notifications", true);
        now = 2000;
        BrowsingTables::profile().rememberSitePermission("https://maps.example", "geolocation", false);
        BrowsingTables::profile().rememberSitePermission("https://maps.example", "camera", true);
        QCOMPARE(BrowsingTables::profile().listSitePermissions(),
                 QList<SitePermissionRow>({{"https://chat.example", "notifications", true, 1000},
                                           {"https://maps.example", "camera", true, 2000},
                                           {"https://maps.example", "geolocation", false, 2000}}));
        BrowsingTables::profile().forgetSitePermission("https://maps.example", "geolocation");
        QCOMPARE(BrowsingTables::profile().sitePermission("https://maps.example", "geolocation"), std::nullopt);
        QCOMPARE(BrowsingTables::profile().sitePermission("https://maps.example", "camera"), std::optional<bool>(true));
    }

    void newerFileKeepsItsTables()
    {
        test::TempProfile profile;
        {
            SQLite::Database db(profile.databasePath().toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            db.exec("CREATE TABLE favorites (id INTEGER PRIMARY KEY, title TEXT, url TEXT, icon_url TEXT, "
                    "sort_order INTEGER)");
            db.exec("PRAGMA user_version = 5");
        }
        profile.openDb();
        // Only the ad-block tables, which every file lacking them gets, are added.
        QCOMPARE(tableNames(LocalDb::db()), QStringList({"ad_allowed_sites", "favorites", "filter_lists"}));
        QCOMPARE(userVersion(LocalDb::db()), 4);
    }

    void fileWithoutTheAdBlockTablesGainsThemAndKeepsItsRows()
    {
        test::TempProfile profile;
        profile.openDb();
        LocalDb::setSetting("theme_mode", "dark");
        LocalDb::db().exec("DROP TABLE filter_lists");
        LocalDb::db().exec("DROP TABLE ad_allowed_sites");
        LocalDb::close();
        profile.openDb();
        QVERIFY(tableNames(LocalDb::db()).contains("filter_lists"));
        QVERIFY(tableNames(LocalDb::db()).contains("ad_allowed_sites"));
        QCOMPARE(userVersion(LocalDb::db()), 4);
        QCOMPARE(LocalDb::getSetting("theme_mode"), std::optional<QString>("dark"));
    }

    void unopenableFileFailsAndLeavesNoHandle()
    {
        test::TempProfile profile;
        QVERIFY(QDir().mkpath(profile.databasePath())); // a folder where the file should be
        QVERIFY_THROWS_EXCEPTION(SQLite::Exception, LocalDb::init());
        QVERIFY(!LocalDb::isOpen());
        QVERIFY_THROWS_EXCEPTION(StateError, BrowsingTables::profile().listTabs());
    }

    void everyOperationNeedsInit_data()
    {
        QTest::addColumn<std::function<void()>>("operation");
        QTest::newRow("getSetting") << std::function<void()>([] { LocalDb::getSetting("locale"); });
        QTest::newRow("setBool") << std::function<void()>([] { LocalDb::setBool("ad_block", true); });
        QTest::newRow("insertTab") << std::function<void()>([] { BrowsingTables::profile().insertTab("about:home"); });
        QTest::newRow("addHistory") << std::function<void()>(
            [] { BrowsingTables::profile().addHistory("https://a.example", "A"); });
        QTest::newRow("isBlacklisted") << std::function<void()>([] { LocalDb::isBlacklisted("a.example"); });
        QTest::newRow("listCredentials") << std::function<void()>([] { LocalDb::listCredentials(); });
        QTest::newRow("db") << std::function<void()>([] { LocalDb::db(); });
    }

    void everyOperationNeedsInit()
    {
        QFETCH(std::function<void()>, operation);
        LocalDb::close();
        try {
            operation();
            QFAIL("no error");
        } catch (const StateError& error) {
            QCOMPARE(error.message(), QString("LocalDb.init() not called"));
        }
    }

    void makerHomePageFavoriteRemovedAtStart_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("kept");
        QTest::newRow("bare") << QString("https://pell.example") << false;
        QTest::newRow("trailing slash") << QString("https://pell.example/") << false;
        QTest::newRow("further path") << QString("https://pell.example/about") << true;
        QTest::newRow("plain http") << QString("http://pell.example") << true;
    }

    void makerHomePageFavoriteRemovedAtStart()
    {
        QFETCH(QString, url);
        QFETCH(bool, kept);
        test::TempProfile profile;
        profile.openDb();
        LocalDb::addFavorite("Maker", url);
        LocalDb::close();
        profile.openDb();
        const QList<FavoriteRow> favorites = LocalDb::listFavorites();
        const bool found = std::any_of(favorites.begin(), favorites.end(), [&](const auto& f) { return f.url == url; });
        QCOMPARE(found, kept);
    }

    void getBool_data()
    {
        QTest::addColumn<QVariant>("stored"); // null: no row
        QTest::addColumn<bool>("fallback");
        QTest::addColumn<bool>("expected");
        QTest::newRow("missing, fallback false") << QVariant() << false << false;
        QTest::newRow("missing, fallback true") << QVariant() << true << true;
        QTest::newRow("1") << QVariant("1") << false << true;
        QTest::newRow("0") << QVariant("0") << true << false;
        QTest::newRow("TRUE") << QVariant("TRUE") << false << true;
        QTest::newRow("True") << QVariant("True") << false << true;
        QTest::newRow("yes") << QVariant("yes") << true << false;
        QTest::newRow("empty") << QVariant("") << true << false;
    }

    void getBool()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, fallback);
        QFETCH(bool, expected);
        test::TempProfile profile;
        profile.openDb();
        if (!stored.isNull()) {
            LocalDb::setSetting("flag", stored.toString());
        }
        QCOMPARE(LocalDb::getBool("flag", fallback), expected);
    }

    void settingsReplaceAndBoolsStoreDigits()
    {
        test::TempProfile profile;
        profile.openDb();
        QCOMPARE(LocalDb::getSetting("locale"), std::nullopt);
        LocalDb::setSetting("locale", "de");
        LocalDb::setSetting("locale", "fr");
        QCOMPARE(LocalDb::getSetting("locale"), std::optional<QString>("fr"));
        LocalDb::setBool("ad_block", false);
        QCOMPARE(LocalDb::getSetting("ad_block"), std::optional<QString>("0"));
        LocalDb::setBool("ad_block", true);
        QCOMPARE(LocalDb::getSetting("ad_block"), std::optional<QString>("1"));
    }

    void historyKeepsOneRowPerAddressWithTheNewestVisit()
    {
        test::TempProfile profile;
        profile.openDb();
        qint64 now = 1000;
        Clock::set([&] { return now; });
        BrowsingTables::profile().addHistory("https://a.example/", "Old title");
        now = 2000;
        BrowsingTables::profile().addHistory("https://b.example/", "B");
        now = 3000;
        BrowsingTables::profile().addHistory("https://a.example/", "New title");
        const QList<HistoryRow> rows = BrowsingTables::profile().listHistory();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].url, QString("https://a.example/"));
        QCOMPARE(rows[0].title, QString("New title"));
        QCOMPARE(rows[0].visitedAt, 3000);
        QCOMPARE(rows[1].url, QString("https://b.example/"));
    }

    // Wildcards and the escape character in a search are plain characters; letters match in
    // any case, in the address or the title.
    void historySearchMatchesLiterally_data()
    {
        QTest::addColumn<QString>("needle");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("title, any case") << "SALE"
                                         << QStringList{"https://shop.example/a_b", "https://shop.example/100"};
        QTest::newRow("address") << "news.example" << QStringList{"https://news.example/x%41"};
        QTest::newRow("percent is no wildcard") << "100%" << QStringList{"https://shop.example/100"};
        QTest::newRow("underscore is no wildcard") << "a_b" << QStringList{"https://shop.example/a_b"};
        QTest::newRow("escaped percent in address") << "x%41" << QStringList{"https://news.example/x%41"};
        QTest::newRow("backslash") << "C:\\" << QStringList{"https://files.example/"};
        QTest::newRow("nothing") << "zzz" << QStringList{};
    }

    void historySearchMatchesLiterally()
    {
        QFETCH(QString, needle);
        QFETCH(QStringList, found);
        test::TempProfile profile;
        profile.openDb();
        qint64 now = 1000;
        Clock::set([&] { return now; });
        const QList<std::pair<const char*, const char*>> visits{{"https://news.example/x%41", "Morning news"},
                                                                {"https://files.example/", "C:\\ listing"},
                                                                {"https://shop.example/100", "Sale: 100% off"},
                                                                {"https://shop.example/a_b", "Big sale"},
                                                                {"https://shop.example/axb", "Other"}};
        for (const auto& [url, title] : visits) {
            BrowsingTables::profile().addHistory(QString::fromUtf8(url), QString::fromUtf8(title));
            now += 1000;
        }
        QStringList urls;
        for (const HistoryRow& row : BrowsingTables::profile().searchHistory(needle)) {
            urls << row.url;
        }
        QCOMPARE(urls, found);
    }

    void clearingSinceKeepsOlderVisits()
    {
        test::TempProfile profile;
        profile.openDb();
        qint64 now = 1000;
        Clock::set([&] { return now; });
        BrowsingTables::profile().addHistory("https://old.example/", "Old");
        now = 5000;
        BrowsingTables::profile().addHistory("https://edge.example/", "Edge");
        now = 9000;
        BrowsingTables::profile().addHistory("https://new.example/", "New");
        BrowsingTables::profile().clearHistorySince(5000);
        const QList<HistoryRow> rows = BrowsingTables::profile().listHistory();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].url, QString("https://old.example/"));
    }

    void historyIgnoresEmptyAndHome()
    {
        test::TempProfile profile;
        profile.openDb();
        BrowsingTables::profile().addHistory("", "Empty");
        BrowsingTables::profile().addHistory("about:home", "Home");
        QVERIFY(BrowsingTables::profile().listHistory().isEmpty());
    }

    void historyTrimsTo500()
    {
        test::TempProfile profile;
        profile.openDb();
        qint64 now = 0;
        Clock::set([&] { return now; });
        for (int i = 0; i < 501; ++i) {
            now = 1000 + i;
            BrowsingTables::profile().addHistory(QStringLiteral("https://site%1.example/").arg(i), QString());
        }
        const QList<HistoryRow> rows = BrowsingTables::profile().listHistory();
        QCOMPARE(rows.size(), 500);
        QCOMPARE(rows.first().url, QString("https://site500.example/"));
        QCOMPARE(rows.last().url, QString("https://site1.example/"));
        QCOMPARE(LocalDb::db().execAndGet("SELECT COUNT(*) FROM history").getInt(), 500);
    }

    void historyVisitIsAtomic()
    {
        test::TempProfile profile;
        profile.openDb();
        BrowsingTables::profile().addHistory("https://a.example/", "Kept");
        // Make the insert fail after the delete of the old row has run.
        LocalDb::db().exec("CREATE TRIGGER refuse BEFORE INSERT ON history BEGIN SELECT RAISE(ABORT, 'refused'); END");
        QVERIFY_THROWS_EXCEPTION(SQLite::Exception, BrowsingTables::profile().addHistory("https://a.example/", "Lost"));
        const QList<HistoryRow> rows = BrowsingTables::profile().listHistory();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().title, QString("Kept"));
    }

    void aUnitKeepsAllOfItsWritesOrNone_data()
    {
        QTest::addColumn<QString>("work");
        QTest::addColumn<QStringList>("keptKeys");
        QTest::addColumn<QString>("error");
        QTest::newRow("all writes succeed") << "plain" << QStringList{"a", "b"} << "<no error>";
        QTest::newRow("a later write refused") << "refused" << QStringList{} << "setting refused";
        QTest::newRow("our own error after the writes") << "thrown" << QStringList{} << "Invalid export";
        QTest::newRow("failed inner unit, caught") << "inner caught" << QStringList{"a", "c"} << "<no error>";
        QTest::newRow("outer fails after a finished inner unit") << "outer fails" << QStringList{} << "Invalid export";
    }

    void aUnitKeepsAllOfItsWritesOrNone()
    {
        QFETCH(QString, work);
        QFETCH(QStringList, keptKeys);
        QFETCH(QString, error);
        test::TempProfile profile;
        profile.openDb();
        LocalDb::db().exec("CREATE TRIGGER refuse BEFORE INSERT ON settings WHEN NEW.key = 'refused' "
                           "BEGIN SELECT RAISE(ABORT, 'setting refused'); END");
        const auto set = [](const char* key) { LocalDb::setSetting(key, "1"); };
        const std::map<QString, std::function<void()>> works = {
            {"plain",
             [&] {
                 set("a");
                 set("b");
             }},
            {"refused",
             [&] {
                 set("a");
                 set("refused");
             }},
            {"thrown",
             [&] {
                 set("a");
                 throw FormatError("Invalid export");
             }},
            {"inner caught",
             [&] {
                 set("a");
                 try {
                     LocalDb::transaction([&] {
                         set("b");
                         set("refused");
                     });
                 } catch (const SQLite::Exception&) {
                 }
                 set("c");
             }},
            {"outer fails",
             [&] {
                 LocalDb::transaction([&] { set("a"); });
                 set("b");
                 throw FormatError("Invalid export");
             }},
        };
        QString message = "<no error>";
        try {
            LocalDb::transaction(works.at(work));
        } catch (const std::exception& failure) {
            message = failureText(failure);
        }
        QCOMPARE(message, error);
        QStringList kept;
        for (const char* key : {"a", "b", "c"}) {
            if (LocalDb::getSetting(key)) {
                kept << key;
            }
        }
        QCOMPARE(kept, keptKeys);
        // No transaction is left open to swallow later writes.
        QVERIFY(sqlite3_get_autocommit(LocalDb::db().getHandle()) != 0);
    }

    void blacklistLowerCasesAndKeepsTheFirstTime()
    {
        test::TempProfile profile;
        profile.openDb();
        qint64 now = 100;
        Clock::set([&] { return now; });
        LocalDb::addBlacklist("Ads.Example.COM", QString("first"));
        now = 200;
        LocalDb::addBlacklist("ads.example.com", std::nullopt);
        now = 300;
        LocalDb::addBlacklist("other.example", std::nullopt);
        const QList<BlacklistRow> rows = LocalDb::listBlacklist();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].host, QString("other.example")); // newest first
        QCOMPARE(rows[0].pattern, std::nullopt);
        QCOMPARE(rows[1].host, QString("ads.example.com"));
        QCOMPARE(rows[1].createdAt, 100);
        QCOMPARE(rows[1].pattern, std::optional<QString>("first"));
        QVERIFY(LocalDb::isBlacklisted("ADS.example.com"));
        QVERIFY(!LocalDb::isBlacklisted("example.com"));
        LocalDb::removeBlacklist(rows[0].id);
        QCOMPARE(LocalDb::listBlacklist().size(), 1);
        LocalDb::clearBlacklist();
        QVERIFY(LocalDb::listBlacklist().isEmpty());
    }

    void updateTabSetsOnlyWhatIsGiven()
    {
        test::TempProfile profile;
        profile.openDb();
        qint64 now = 10;
        Clock::set([&] { return now; });
        const qint64 id = BrowsingTables::profile().insertTab("about:home");
        now = 99;
        {
            test::SqlTrace trace(LocalDb::db().getHandle());
            BrowsingTables::profile().updateTab(id, {});
            QVERIFY2(trace.statements().isEmpty(), qPrintable(trace.statements().join("; ")));
        }
        TabUpdate retitle;
        retitle.title = QString("Title");
        BrowsingTables::profile().updateTab(id, retitle);
        TabRow row = BrowsingTables::profile().listTabs().first();
        QCOMPARE(row.url, QString("about:home"));
        QCOMPARE(row.title, QString("Title"));
        QCOMPARE(row.lastActive, 10);
        QVERIFY(row.isActive);

        TabUpdate navigate;
        navigate.url = QString("https://a.example/");
        navigate.asleep = true;
        navigate.active = false;
        navigate.touchActive = true;
        BrowsingTables::profile().updateTab(id, navigate);
        row = BrowsingTables::profile().listTabs().first();
        QCOMPARE(row.url, QString("https://a.example/"));
        QCOMPARE(row.title, QString("Title"));
        QVERIFY(row.asleep);
        QVERIFY(!row.isActive);
        QCOMPARE(row.lastActive, 99);
    }

    void tabsListInIdOrderAndActiveFlagsClear()
    {
        test::TempProfile profile;
        profile.openDb();
        const qint64 first = BrowsingTables::profile().insertTab("https://a.example/");
        const qint64 second = BrowsingTables::profile().insertTab("https://b.example/");
        QList<TabRow> rows = BrowsingTables::profile().listTabs();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].id, first);
        QCOMPARE(rows[1].id, second);
        QVERIFY(rows[0].isActive && rows[1].isActive); // insertTab leaves other flags alone
        BrowsingTables::profile().clearActiveFlags();
        rows = BrowsingTables::profile().listTabs();
        QVERIFY(!rows[0].isActive && !rows[1].isActive);
        BrowsingTables::profile().deleteTab(first);
        QCOMPARE(BrowsingTables::profile().listTabs().size(), 1);
    }

    void favoritesAppendAndBreakTiesById()
    {
        test::TempProfile profile;
        profile.openDb();
        const QList<FavoriteRow> seeds = LocalDb::listFavorites();
        LocalDb::deleteFavorite(seeds[0].id);                                     // one row left, sort_order 1
        const qint64 added = LocalDb::addFavorite("New", "https://new.example/"); // count 1 -> sort_order 1
        const QList<FavoriteRow> rows = LocalDb::listFavorites();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].id, seeds[1].id);
        QCOMPARE(rows[1].id, added);
        QCOMPARE(rows[1].sortOrder, 1);
        QVERIFY(
            LocalDb::db().execAndGet("SELECT icon_url FROM favorites WHERE id = " + std::to_string(added)).isNull());
    }

    void credentialsRoundTripAndRefuseUnknownColumns()
    {
        test::TempProfile profile;
        profile.openDb();
        auto row = [](const QString& realm, qint64 updated) {
            return QVariantMap{{"realm_hash", realm},
                               {"origin_enc", QByteArray("\x01\x02", 2)},
                               {"origin_nonce", QByteArray(12, 'n')},
                               {"username_enc", QByteArray("u")},
                               {"username_nonce", QByteArray(12, 'm')},
                               {"password_enc", QByteArray("p")},
                               {"password_nonce", QByteArray(12, 'o')},
                               {"created_at", updated},
                               {"updated_at", updated}};
        };
        const qint64 older = LocalDb::insertCredential(row("realm-a", 1));
        const qint64 newer = LocalDb::insertCredential(row("realm-a", 2));
        LocalDb::insertCredential(row("realm-b", 3));

        QList<QVariantMap> rows = LocalDb::listCredentials(QString("realm-a"));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].value("id").toLongLong(), newer);
        QCOMPARE(rows[0].value("origin_enc").toByteArray(), QByteArray("\x01\x02", 2));
        QVERIFY(rows[0].value("last_used_at").isNull());
        QCOMPARE(LocalDb::listCredentials().size(), 3);

        LocalDb::updateCredential(older, {{"updated_at", 10}, {"last_used_at", 10}});
        rows = LocalDb::listCredentials(QString("realm-a"));
        QCOMPARE(rows[0].value("id").toLongLong(), older);
        QCOMPARE(rows[0].value("last_used_at").toLongLong(), 10);

        QVERIFY_THROWS_EXCEPTION(FormatError, LocalDb::updateCredential(older, {{"id = 0 --", 1}}));
        QVERIFY_THROWS_EXCEPTION(FormatError, LocalDb::insertCredential({{"realm_hash) VALUES (1); --", "x"}}));
        LocalDb::deleteCredential(older);
        QCOMPARE(LocalDb::listCredentials().size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestLocalDb)
#include "test_local_db.moc"

#include "core/browsing_tables.h"
#include "core/clock.h"
#include "core/errors.h"
#include "core/local_db.h"
#include "services/backup_actions.h"
#include "support/temp_profile.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include <SQLiteCpp/SQLiteCpp.h>

using namespace brindle;

namespace {

// Everything a backup covers, ids left out (an import gives new ones).
QString snapshot()
{
    QStringList lines;
    SQLite::Statement settings(LocalDb::db(), "SELECT key, value FROM settings ORDER BY key");
    while (settings.executeStep()) {
        lines << QString::fromStdString("setting " + settings.getColumn(0).getString() + "=" +
                                        settings.getColumn(1).getString());
    }
    for (const FavoriteRow& row : LocalDb::listFavorites()) {
        lines << QStringLiteral("favorite %1|%2|%3").arg(row.title, row.url).arg(row.sortOrder);
    }
    for (const BlacklistRow& row : LocalDb::listBlacklist()) {
        lines << QStringLiteral("blocked %1|%2|%3").arg(row.host, row.pattern.value_or("<null>")).arg(row.createdAt);
    }
    return lines.join('\n');
}

void fillTables()
{
    LocalDb::setSetting("theme_mode", "dark");
    LocalDb::setSetting("search_engine", "https://s.example/?q={query}");
    LocalDb::addFavorite("Ünïcode \"quoted\"", "https://u.example/");
    LocalDb::addBlacklist("pop.example", QString("https://pop.example/x"));
    LocalDb::addBlacklist("nopattern.example", std::nullopt);
}

const QString kMarker = R"j("format": "brindlebrowser-export-1")j";

} // namespace

class TestBackup : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { Clock::reset(); }

    void exportWritesTheFileFormat()
    {
        test::TempProfile profile;
        profile.openDb();
        Clock::set([] { return qint64(1765725000123); });
        LocalDb::setSetting("locale", "de");
        const QString text = LocalDb::exportJson();
        QVERIFY2(text.startsWith("{\n  \"format\": \"brindlebrowser-export-1\",\n  \"exportedAt\": "
                                 "\"2025-12-14T15:10:00.123Z\",\n  \"settings\": [\n    {\n      \"key\": "
                                 "\"locale\",\n      \"value\": \"de\"\n    }\n  ],\n  \"favorites\": [\n    {\n      "
                                 "\"id\": 1,\n      \"title\": \"DuckDuckGo\","),
                 qPrintable(text));
        const QJsonObject root = QJsonDocument::fromJson(text.toUtf8()).object();
        QCOMPARE(root.keys().size(), 5);
        QVERIFY(root.value("favorites").toArray().first().toObject().value("icon_url").isNull());
        QCOMPARE(root.value("favorites").toArray().first().toObject().value("sort_order").toInt(), 0);
        QVERIFY(root.value("popup_blacklist").isArray());
    }

    void roundTripOnARealFile()
    {
        test::TempProfile profile;
        profile.openDb();
        fillTables();
        const QString before = snapshot();
        const QString path = BackupActions::exportToDocuments();
        QVERIFY(QFileInfo(path).fileName().startsWith("brindlebrowser-export-"));
        QVERIFY(path.endsWith(".json"));
        QVERIFY(path.startsWith(profile.path()));

        LocalDb::clearBlacklist();
        LocalDb::setSetting("theme_mode", "light");
        LocalDb::addFavorite("Later", "https://later.example/");

        BackupActions::importFromFile(path);
        QCOMPARE(snapshot(), before);
    }

    // The answers remembered for sites belong to this profile: a backup leaves them out (its
    // format stays the one older builds read), and importing one leaves them as they are.
    void sitePermissionsStayOutOfTheBackup()
    {
        test::TempProfile profile;
        profile.openDb();
        BrowsingTables::profile().rememberSitePermission("https://maps.example", "geolocation", true);
        const QString text = LocalDb::exportJson();
        QVERIFY(!text.contains(QStringLiteral("maps.example")));
        BrowsingTables::profile().rememberSitePermission("https://chat.example", "notifications", false);

        LocalDb::importJson(text);
        QCOMPARE(BrowsingTables::profile().listSitePermissions().size(), 2);
        QCOMPARE(BrowsingTables::profile().sitePermission("https://maps.example", "geolocation"),
                 std::optional<bool>(true));
        QCOMPARE(BrowsingTables::profile().sitePermission("https://chat.example", "notifications"),
                 std::optional<bool>(false));
    }

    // What a user carries to another machine: the export of one profile imported into a new one.
    void exportImportedIntoAFreshProfileGivesTheSameData()
    {
        QString before;
        QTemporaryDir carried;
        const QString moved = carried.filePath(QStringLiteral("export.json"));
        {
            test::TempProfile first;
            first.openDb();
            fillTables();
            before = snapshot();
            QVERIFY(QFile::copy(BackupActions::exportToDocuments(), moved));
        }
        test::TempProfile second;
        second.openDb();
        QVERIFY(snapshot() != before);
        BackupActions::importFromFile(moved);
        QCOMPARE(snapshot(), before);
    }

    void failedImportsChangeNothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message"); // empty: any message
        QTest::newRow("not json") << "{not json"
                                  << "";
        QTest::newRow("nested 100000 deep")
            << QString(100'000, u'[') + QString(100'000, u']') << "nesting deeper than 64 levels";
        QTest::newRow("nested deep inside a table") << "{" + kMarker + R"j(, "settings": [{"key": "a", "value": )j" +
                                                           QString(100'000, u'[') + QString(100'000, u']') + "}]}"
                                                    << "nesting deeper than 64 levels";
        QTest::newRow("not an object") << "[1, 2]"
                                       << "Invalid export";
        QTest::newRow("no marker") << "{}"
                                   << "Unsupported export format";
        QTest::newRow("later marker") << R"j({"format": "brindlebrowser-export-2"})j"
                                      << "Unsupported export format";
        QTest::newRow("unknown member") << "{" + kMarker +
                                               R"j(, "favorites": [{"title": "t", "url": "u", "colour": "red"}]})j"
                                        << "";
        QTest::newRow("hostile member name")
            << "{" + kMarker + ", \"favorites\": [{\"url) VALUES (1); DROP TABLE favorites; --\": \"x\"}]}"
            << "";
        QTest::newRow("missing required column") << "{" + kMarker + R"j(, "favorites": [{"title": "no url"}]})j"
                                                 << "";
        QTest::newRow("duplicate setting key")
            << "{" + kMarker + R"j(, "settings": [{"key": "a", "value": "1"}, {"key": "a", "value": "2"}]})j"
            << "";
        QTest::newRow("duplicate host in the last table")
            << "{" + kMarker +
                   R"j(, "favorites": [], "popup_blacklist": [{"host": "h", "created_at": 1}, {"host": "h", "created_at": 2}]})j"
            << "";
        QTest::newRow("member is an object") << "{" + kMarker + R"j(, "settings": {"key": "a"}})j"
                                             << "";
        QTest::newRow("member is a string") << "{" + kMarker + R"j(, "favorites": "none"})j"
                                            << "";
        QTest::newRow("value is an object") << "{" + kMarker + R"j(, "settings": [{"key": "a", "value": {"x": 1}}]})j"
                                            << "";
    }

    void failedImportsChangeNothing()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        test::TempProfile profile;
        profile.openDb();
        fillTables();
        const QString before = snapshot();
        try {
            LocalDb::importJson(text);
            QFAIL("accepted");
        } catch (const std::exception& error) {
            if (!message.isEmpty()) {
                QCOMPARE(QString::fromUtf8(error.what()), message);
            }
        }
        QCOMPARE(snapshot(), before);
        QCOMPARE(LocalDb::db().execAndGet("SELECT COUNT(*) FROM sqlite_master WHERE name = 'favorites'").getInt(), 1);
    }

    void absentMembersEmptyTablesAndOddElementsAreSkipped()
    {
        test::TempProfile profile;
        profile.openDb();
        fillTables();
        LocalDb::importJson("{" + kMarker +
                            R"j(, "settings": [7, {"key": "locale", "value": "de"}, "x", null], "popup_blacklist": null,
                                "exportedAt": "ignored"})j");
        QVERIFY(LocalDb::listFavorites().isEmpty());
        QVERIFY(LocalDb::listBlacklist().isEmpty());
        QCOMPARE(LocalDb::getSetting("locale"), std::optional<QString>("de"));
        QCOMPARE(LocalDb::getSetting("theme_mode"), std::nullopt);
    }

    void importKeepsOrderAndTimesButNotIds()
    {
        test::TempProfile profile;
        profile.openDb();
        LocalDb::importJson(
            "{" + kMarker +
            R"j(, "favorites": [{"id": 50, "title": "B", "url": "https://b.example/", "sort_order": 1},)j"
            R"j({"id": 51, "title": "A", "url": "https://a.example/", "icon_url": null, "sort_order": 0}],)j"
            R"j("popup_blacklist": [{"id": 9, "host": "h.example", "pattern": null, "created_at": 42}]})j");
        const QList<FavoriteRow> favorites = LocalDb::listFavorites();
        QCOMPARE(favorites.size(), 2);
        QCOMPARE(favorites[0].title, QString("A"));
        QVERIFY(favorites[0].id != 51);
        QCOMPARE(LocalDb::listBlacklist().first().createdAt, 42);
    }
};

QTEST_GUILESS_MAIN(TestBackup)
#include "test_backup.moc"

// The wallpaper service against a loopback endpoint on a temporary profile: the manifest rules,
// which pictures are fetched and when, how a failed fetch leaves the folder, the fallbacks to
// the recorded catalogue and to the assets, and the automatic choice by the half hour.
#include "core/clock.h"
#include "core/local_db.h"
#include "services/wallpaper_manifest.h"
#include "services/wallpaper_service.h"
#include "support/await_task.h"
#include "support/endless_body.h"
#include "support/local_http_server.h"
#include "support/temp_profile.h"
#include "support/wallpaper_endpoint.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtTest>
#include <SQLiteCpp/SQLiteCpp.h>

using namespace brindle;

namespace {

// A closed port: nothing answers there.
const QUrl kOffline(QStringLiteral("http://127.0.0.1:9/"));
// Midnight UTC of a day whose number of half hours since the epoch is a multiple of 3.
constexpr qint64 kCycleStart = 1800000LL * 3 * 300000;

// Items as one line each, "id@sortOrder#digest", "!" marking a digest that is not text.
QStringList summary(const std::optional<QList<WallpaperManifestItem>>& items)
{
    if (!items) {
        return {QStringLiteral("<none>")};
    }
    QStringList lines;
    for (const WallpaperManifestItem& item : *items) {
        lines << QStringLiteral("%1@%2#%3%4")
                     .arg(item.id)
                     .arg(item.sortOrder)
                     .arg(item.sha256.value_or(QStringLiteral("-")),
                          item.malformedDigest ? QStringLiteral("!") : QString());
    }
    return lines;
}

QStringList ids(const QList<WallpaperEntry>& entries)
{
    QStringList list;
    for (const WallpaperEntry& entry : entries) {
        list << entry.id;
    }
    return list;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

std::optional<QString> recordedDigest(const QString& id)
{
    SQLite::Statement query(LocalDb::db(), "SELECT sha256 FROM wallpapers WHERE id = ?");
    query.bind(1, id.toStdString());
    if (!query.executeStep() || query.getColumn(0).isNull()) {
        return std::nullopt;
    }
    return QString::fromStdString(query.getColumn(0).getString());
}

const QByteArray kDeep = QByteArray(100'000, '[') + QByteArray(100'000, ']');

const QByteArray kTwoWallpapers = R"({"wallpapers": [
    {"id": "sky", "url": "/w/sky.png", "sha256": "d1"},
    {"id": "sea", "url": "/w/sea"}]})";

} // namespace

class TestWallpaperService : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { Clock::reset(); }

    void manifest_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("an element without id takes its position")
            << QByteArray(R"({"wallpapers": [{"id": "a", "url": "/w/a"}, {"id": "b", "url": "/w/b"},
                 {"id": "c", "url": "/w/c"}, {"id": "d", "url": "/w/d"}, {"url": "/w/e"}]})")
            << QStringList{"a@0#-", "b@1#-", "c@2#-", "d@3#-", "4@4#-"};
        QTest::newRow("skipped elements still count")
            << QByteArray(R"({"wallpapers": [7, {"id": "a/b", "url": "/w/x"}, {"id": "a\\b", "url": "/w/x"},
                 {"id": "u"}, {"id": "v", "url": ""}, {"id": "w", "url": "/w/w", "sha256": "f00"}]})")
            << QStringList{"w@5#f00"};
        QTest::newRow("ids and addresses in their text form")
            << QByteArray(R"({"wallpapers": [{"id": 7, "url": "/w/7"}, {"id": null, "url": "/w/n", "sha256": null}]})")
            << QStringList{"7@0#-", "1@1#-"};
        QTest::newRow("a digest that is not text is marked")
            << QByteArray(R"({"wallpapers": [{"id": "a", "url": "/w/a", "sha256": 5}]})") << QStringList{"a@0#-!"};
        QTest::newRow("empty list") << QByteArray(R"({"wallpapers": []})") << QStringList{"<none>"};
        QTest::newRow("no list") << QByteArray(R"({"wallpapers": {"id": "a"}})") << QStringList{"<none>"};
        QTest::newRow("not an object") << QByteArray(R"([{"id": "a", "url": "/w/a"}])") << QStringList{"<none>"};
        QTest::newRow("not JSON") << QByteArray("<html>") << QStringList{"<none>"};
        QTest::newRow("nested 100000 deep") << kDeep << QStringList{"<none>"};
        QTest::newRow("deep inside an element")
            << QByteArray(R"({"wallpapers": [{"id": "a", "url": "/w/a", "note": )" + kDeep + "}]}")
            << QStringList{"<none>"};
        QTest::newRow("ids that cannot be file names are skipped")
            << QByteArray(R"({"wallpapers": [{"id": "", "url": "/w/x"}, {"id": "..", "url": "/w/x"},
                 {"id": "C:x", "url": "/w/x"}, {"id": "a b", "url": "/w/x"}, {"id": "con", "url": "/w/x"},
                 {"id": "LPT\u00b9", "url": "/w/x"}, {"id": "sky.png", "url": "/w/x"}, {"id": "a\nb", "url": "/w/x"},
                 {"id": ")" +
                          QByteArray(65, 'x') + R"(", "url": "/w/x"},
                 {"id": ")" +
                          QByteArray(64, 'x') + R"(", "url": "/w/x"}, {"id": "Sky_2-b", "url": "/w/x"}]})")
            << QStringList{QByteArray(64, 'x') + "@9#-", "Sky_2-b@10#-"};
    }

    void manifest()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, expected);
        QCOMPARE(summary(parseWallpaperManifest(json)), expected);
    }

    void bundledManifest_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("an element without id at position 4")
            << QByteArray(R"({"wallpapers": [{"id": "a", "file": "a.jpg"}, {"file": "b.jpg"}, 3,
                 {"id": "x"}, {"file": "e.png"}]})")
            << QStringList{"a=assets/wallpapers/a.jpg", "bundled-1=assets/wallpapers/b.jpg",
                           "bundled-4=assets/wallpapers/e.png"};
        QTest::newRow("malformed") << QByteArray("{") << QStringList{};
    }

    void bundledManifest()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, expected);
        QStringList found;
        for (const BundledWallpaper& bundled : parseBundledWallpapers(json)) {
            found << bundled.id + u'=' + bundled.assetPath;
        }
        QCOMPARE(found, expected);
    }

    void fileName_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no extension") << "/w/sky"
                                      << "id.jpg";
        QTest::newRow("png") << "/w/sky.png"
                             << "id.png";
        QTest::newRow("absolute with query") << "https://cdn.example/a/sky.webp?size=2x#top"
                                             << "id.webp";
        QTest::newRow("last extension") << "/w/sky.tar.gz"
                                        << "id.gz";
        QTest::newRow("trailing slash") << "/w/sky.png/"
                                        << "id.png";
        QTest::newRow("hidden name") << "/w/.sky"
                                     << "id.jpg";
        QTest::newRow("encoded backslash") << "/w/sky.a%5Cb"
                                           << "id.jpg";
    }

    void fileName()
    {
        QFETCH(QString, url);
        QFETCH(QString, expected);
        QCOMPARE(wallpaperFileName("id", url), expected);
    }

    // Fetched once; again when the digest changes; never again without a digest.
    void picturesAreFetchedByTheirDigest()
    {
        test::TempProfile profile;
        profile.openDb();
        test::WallpaperEndpoint endpoint;
        endpoint.setManifest(kTwoWallpapers);
        endpoint.setPicture("/w/sky.png", "sky one");
        endpoint.setPicture("/w/sea", "sea one");
        WallpaperService service(endpoint.base());

        test::awaitTask(service.ensureSynced());
        const QString folder = WallpaperService::wallpaperFolder();
        QCOMPARE(service.all(), (QList<WallpaperEntry>{{"sky", folder + "/sky.png", std::nullopt},
                                                       {"sea", folder + "/sea.jpg", std::nullopt}}));
        QCOMPARE(readFile(folder + "/sky.png"), QByteArray("sky one"));
        QCOMPARE(recordedDigest("sky"), std::optional<QString>("d1"));
        QCOMPARE(recordedDigest("sea"), std::nullopt);

        test::awaitTask(service.ensureSynced());
        QCOMPARE(endpoint.hits("/w/sky.png"), 1);
        QCOMPARE(endpoint.hits("/w/sea"), 1);

        endpoint.setManifest(QByteArray(kTwoWallpapers).replace("d1", "d2"));
        endpoint.setPicture("/w/sky.png", "sky two");
        endpoint.setPicture("/w/sea", "sea two");
        test::awaitTask(service.ensureSynced());
        QCOMPARE(endpoint.hits("/w/sky.png"), 2);
        QCOMPARE(readFile(folder + "/sky.png"), QByteArray("sky two"));
        QCOMPARE(recordedDigest("sky"), std::optional<QString>("d2"));
        QCOMPARE(endpoint.hits("/w/sea"), 1);
        QCOMPARE(readFile(folder + "/sea.jpg"), QByteArray("sea one"));
        QCOMPARE(endpoint.manifestHits(), 3);
    }

    // A failed fetch lists the wallpaper without a picture and leaves nothing half-written: no
    // new file, and a picture fetched before stays whole.
    void failedFetchKeepsTheFolderWhole_data()
    {
        QTest::addColumn<bool>("cutShort");
        QTest::newRow("not found") << false;
        QTest::newRow("cut short") << true;
    }

    void failedFetchKeepsTheFolderWhole()
    {
        QFETCH(bool, cutShort);
        test::TempProfile profile;
        profile.openDb();
        test::WallpaperEndpoint endpoint;
        endpoint.setManifest(R"({"wallpapers": [{"id": "sky", "url": "/w/sky.png", "sha256": "d1"},
                                                {"id": "moon", "url": "/w/moon.png"}]})");
        endpoint.setPicture("/w/sky.png", "sky one");
        if (cutShort) {
            endpoint.setPicture("/w/moon.png", QByteArray(4000, 'm'), true);
        }
        WallpaperService service(endpoint.base());
        test::awaitTask(service.ensureSynced());

        const QString folder = WallpaperService::wallpaperFolder();
        QCOMPARE(ids(service.all()), (QStringList{"sky", "moon"}));
        QCOMPARE(service.all().at(1).file(), std::nullopt);
        QCOMPARE(service.all().at(1).pictureUrl(), QUrl());
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"sky.png"});

        endpoint.setManifest(R"({"wallpapers": [{"id": "sky", "url": "/w/sky.png", "sha256": "d2"}]})");
        endpoint.setPicture("/w/sky.png", QByteArray(4000, 's'), cutShort);
        test::awaitTask(service.ensureSynced());
        QCOMPARE(endpoint.hits("/w/sky.png"), 2);
        QCOMPARE(readFile(folder + "/sky.png"), cutShort ? QByteArray("sky one") : QByteArray(4000, 's'));
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"sky.png"});
    }

    void unusableManifestKeepsTheRecordedCatalogue_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("status");
        QTest::newRow("404") << kTwoWallpapers << 404;
        QTest::newRow("not JSON") << QByteArray("<html>") << 200;
        QTest::newRow("nested 100000 deep") << kDeep << 200;
        QTest::newRow("empty list") << QByteArray(R"({"wallpapers": []})") << 200;
        QTest::newRow("nothing usable") << QByteArray(R"({"wallpapers": [{"id": "a/b", "url": "/w/x"}]})") << 200;
        QTest::newRow("a digest that is not text")
            << QByteArray(R"({"wallpapers": [{"id": "star", "url": "/w/star", "sha256": 5}]})") << 200;
    }

    void unusableManifestKeepsTheRecordedCatalogue()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, status);
        test::TempProfile profile;
        profile.openDb();
        test::WallpaperEndpoint endpoint;
        endpoint.setManifest(kTwoWallpapers);
        endpoint.setPicture("/w/sky.png", "sky one");
        WallpaperService service(endpoint.base());
        test::awaitTask(service.ensureSynced());
        const QList<WallpaperEntry> recorded = service.all();

        endpoint.setManifest(json, status);
        test::awaitTask(service.ensureSynced());
        QCOMPARE(service.all(), recorded);
        QCOMPARE(endpoint.hits("/w/star"), 0);

        // A new run without the endpoint starts from the same rows.
        WallpaperService later(kOffline);
        test::awaitTask(later.ensureSynced());
        QCOMPARE(later.all(), recorded);
    }

    void firstRunOfflineShowsTheAssets()
    {
        test::TempProfile profile;
        profile.openDb();
        WallpaperService service(kOffline);
        test::awaitTask(service.ensureSynced());
        QCOMPARE(ids(service.all()), (QStringList{"dawn", "tide", "aurora", "dunes", "dusk"}));
        for (const WallpaperEntry& entry : service.all()) {
            QCOMPARE(entry.localPath, std::nullopt);
            QCOMPARE(entry.pictureUrl(), QUrl("qrc:/" + *entry.assetPath));
            const QImage picture(QLatin1Char(':') + *entry.assetPath);
            QCOMPARE(picture.size(), QSize(1600, 1000));
            QVERIFY2(QFileInfo(QLatin1Char(':') + *entry.assetPath).size() < 400 * 1024, qPrintable(entry.id));
        }
    }

    void endlessManifestFallsBackEarly_data()
    {
        QTest::addColumn<test::EndlessBody::Length>("length");
        QTest::newRow("declared length") << test::EndlessBody::Length::Declared;
        QTest::newRow("chunked, no length") << test::EndlessBody::Length::Chunked;
    }

    void endlessManifestFallsBackEarly()
    {
        QFETCH(test::EndlessBody::Length, length);
        test::TempProfile profile;
        profile.openDb();
        test::EndlessBody endless;
        test::LocalHttpServer server([&](httplib::Server& routes) {
            routes.Get("/wallpapers/manifest.json", [&](const httplib::Request&, httplib::Response& response) {
                endless.serve(response, length, "application/json");
            });
        });
        WallpaperService service(server.url("/"));
        test::awaitTask(service.ensureSynced());
        QCOMPARE(ids(service.all()), (QStringList{"dawn", "tide", "aurora", "dunes", "dusk"}));
        QTRY_VERIFY_WITH_TIMEOUT(endless.ended(), 20000);
        QVERIFY2(endless.sentBytes() < test::EndlessBody::kEarlyStopBytes,
                 qPrintable(QString::number(endless.sentBytes())));
    }

    // Three wallpapers: the choice moves on at every full and half hour of UTC and comes back
    // after 90 minutes.
    void automaticChoiceFollowsTheHalfHour_data()
    {
        QTest::addColumn<qint64>("offsetMs");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<qint64>("untilNextMs");
        QTest::newRow("midnight") << qint64(0) << "sky" << qint64(1800000);
        QTest::newRow("00:29:59.999") << qint64(1800000 - 1) << "sky" << qint64(1);
        QTest::newRow("00:30") << qint64(1800000) << "sea" << qint64(1800000);
        QTest::newRow("01:00") << qint64(3600000) << "moon" << qint64(1800000);
        QTest::newRow("01:29:59.999") << qint64(5400000 - 1) << "moon" << qint64(1);
        QTest::newRow("01:30, round again") << qint64(5400000) << "sky" << qint64(1800000);
        QTest::newRow("02:15") << qint64(8100000) << "sea" << qint64(900000);
        QTest::newRow("a minute before midnight") << qint64(-60000) << "moon" << qint64(60000);
    }

    void automaticChoiceFollowsTheHalfHour()
    {
        QFETCH(qint64, offsetMs);
        QFETCH(QString, expected);
        QFETCH(qint64, untilNextMs);
        test::TempProfile profile;
        profile.openDb();
        LocalDb::db().exec("INSERT INTO wallpapers (id, url, local_path, sort_order) VALUES "
                           "('moon', '/w/moon', '/nowhere/moon.jpg', 2), ('sky', '/w/sky', '/nowhere/sky.jpg', 0), "
                           "('sea', '/w/sea', '/nowhere/sea.jpg', 1)");
        WallpaperService service(kOffline);
        test::awaitTask(service.ensureSynced());
        Clock::set([offsetMs] { return kCycleStart + offsetMs; });
        QCOMPARE(service.current("auto")->id, expected);
        QCOMPARE(WallpaperService::msUntilNextPeriod(Clock::nowMs()), untilNextMs);
    }

    void current_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("expected");
        QTest::newRow("auto with spaces") << " auto "
                                          << "sea";
        QTest::newRow("empty") << ""
                               << "sea";
        QTest::newRow("chosen") << "moon"
                                << "moon";
        QTest::newRow("chosen with spaces") << " moon\n"
                                            << "moon";
        QTest::newRow("no longer in the catalogue") << "comet"
                                                    << "sea";
    }

    void current()
    {
        QFETCH(QString, selection);
        QFETCH(QString, expected);
        test::TempProfile profile;
        profile.openDb();
        WallpaperService service(kOffline);
        QCOMPARE(service.current(selection), std::nullopt); // nothing synced yet: an empty catalogue
        LocalDb::db().exec("INSERT INTO wallpapers (id, url, local_path, sort_order) VALUES "
                           "('sky', '/w/sky', NULL, 0), ('sea', '/w/sea', NULL, 1), ('moon', '/w/moon', NULL, 2)");
        test::awaitTask(service.ensureSynced());
        Clock::set([] { return kCycleStart + 1800000; });
        QCOMPARE(service.current(selection)->id, expected);
    }

    void indexOfNoWallpapers()
    {
        QCOMPARE(WallpaperService::wallpaperIndexForNow(0), 0);
        QCOMPARE(WallpaperService::wallpaperIndexForNow(-3), 0);
    }
};

QTEST_GUILESS_MAIN(TestWallpaperService)
#include "test_wallpaper_service.moc"

// Filter list subscriptions on a temporary profile against a loopback server: the compiled
// cache a start reads, the service index, and downloads that fail.
#include "browser/filter_list_files.h"
#include "browser/filter_lists_controller.h"
#include "browser/filters/active_filters.h"
#include "core/filter_list_store.h"
#include "core/local_db.h"
#include "core/paths.h"
#include "core/service_endpoint.h"
#include "support/local_http_server.h"
#include "support/temp_profile.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>
#include <atomic>
#include <httplib.h>

using namespace brindle;
using brindle::test::LocalHttpServer;

namespace {

// Upper bound for waits on downloads and compiling. The QTRY macros poll and go on as soon as the
// condition holds, so a large value costs time only when a test fails.
constexpr int kTimeoutMs = 20000;

// One network rule and one hiding rule. The "!" line is a comment, so a download of this list must
// report a rule count of 2.
const QByteArray kAdsList = "! ads\n||ads.example^\n##.banner\n";
// The first rule applies to third-party requests, which a script from track.example on a
// news.example page is. The "@@" rule exempts ok.js, so t.js is blocked and ok.js is let through.
const QByteArray kTrackersList = "! trackers\n||track.example^$third-party\n@@||track.example/ok.js\n";

// The page is fixed to news.example, which makes the hosts of both lists third parties. Tests that
// need another page call match themselves.
bool blocks(const ActiveFilters& filters, const char* url)
{
    return filters.match(QUrl(url), QUrl("https://news.example/"), FilterResourceType::Script).blocked();
}

// Same page and resource type as the overload above, so both answer the same question, here
// straight from a build with no ActiveFilters in between.
bool blocks(const CompiledFilters& filters, std::string_view url)
{
    return filters.match({url, "https://news.example/", FilterResourceType::Script}).blocked();
}

// Two lists stored as a finished download leaves them.
QList<FilterListRow> storeTwoLists()
{
    // The id doubles as the title and as the name of the stored text: damagedTextIsDownloadedAgain
    // edits lists/ads.txt.
    const QList<std::pair<QString, QByteArray>> lists{{"ads", kAdsList}, {"trackers", kTrackersList}};
    for (const auto& [id, text] : lists) {
        FilterListRow row;
        row.id = id;
        row.title = id;
        row.url = "https://lists.example/" + id + ".txt";
        row.updateIntervalMs = FilterListStore::kDefaultUpdateIntervalMs;
        FilterListStore::add(row);
        FilterListFiles::storeText(id, text);
        // The hash is taken from the very bytes stored above. It has to match them, or a rebuild
        // would count the list as lost. The 2 agrees with the rules in either text.
        FilterListStore::recordUpdate(id, 1000, 2, FilterListFiles::sha256Hex(text));
    }
    // Read back from the store, so the rows carry the recorded hash that the local row lacks.
    return FilterListStore::list();
}

// Gives a path only when exactly one compiled file exists. None or several give an empty string,
// so a stale copy left beside a new one also fails the tests.
QString compiledFile()
{
    const QStringList found = QDir(Paths::cacheDir() + "/filters").entryList({"compiled-*.bin"}, QDir::Files);
    return found.size() == 1 ? Paths::cacheDir() + "/filters/" + found.first() : QString();
}

// Returns void because QVERIFY leaves a function with a plain return when its check fails.
void rewrite(const QString& path, const std::function<void(QByteArray&)>& change)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    change(bytes);
    // Truncate drops the old tail; without it a shortened file would keep its last bytes.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The QFile destructor flushes and closes, so the changed bytes are on disk when the caller
    // goes on.
    file.write(bytes);
}

} // namespace

// Qt Test runs the slots in the order they are declared, and those with a _data table once per
// row. Each test opens a temporary profile of its own, but the server and m_mode live through all
// of them, so a test that downloads has to set the mode first.
class TestFilterLists : public QObject {
    Q_OBJECT

    // What /list.txt answers: a list, or one of the failures below.
    std::atomic<int> m_mode{0};
    // Declared after m_mode and so destroyed before it: the handlers read m_mode through the
    // captured this.
    std::unique_ptr<LocalHttpServer> m_server;

private slots:
    // Runs once before the tests. The routes decide at request time what to answer, so a test
    // changes the outcome by setting m_mode, without a new server.
    void initTestCase()
    {
        m_server = std::make_unique<LocalHttpServer>([this](httplib::Server& routes) {
            routes.Get("/filters/index.json", [](const httplib::Request&, httplib::Response& response) {
                // The list address has no host, so the download works only if it is resolved
                // against the service that gave the index.
                response.set_content(R"({"lists": [{"id": "served", "title": "Served", "url": "/list.txt"}]})",
                                     "application/json");
            });
            routes.Get("/list.txt", [this](const httplib::Request&, httplib::Response& response) {
                // Handlers run on the server's threads while the test thread sets the mode, hence
                // the atomic.
                switch (m_mode.load()) {
                case 0:
                    response.set_content(kAdsList.toStdString(), "text/plain");
                    break;
                case 1:
                    response.status = 500;
                    break;
                case 2:
                    // The status stays 200, so this failure can be noticed only from the content.
                    response.set_content("<html><body>Sign in to continue</body></html>", "text/html");
                    break;
                default:
                    // One byte over the limit, the smallest body that must be refused. It starts
                    // with "!" like a comment line, so it does not look like a web page.
                    response.set_content(std::string(FilterListsController::kMaxListBytes + 1, '!'), "text/plain");
                }
            });
        });
    }

    void compiledCacheIsWhatAStartReads()
    {
        test::TempProfile profile;
        profile.openDb();
        const QList<FilterListRow> rows = storeTwoLists();
        // The profile is new, so this load has to compile the texts, and it leaves the compiled
        // file checked below.
        const FilterListFiles::Build first = FilterListFiles::load(rows);
        QVERIFY(first.filters);
        QVERIFY(first.lostIds.isEmpty());
        QVERIFY(!compiledFile().isEmpty());
        // Without the texts, only the compiled copy can answer.
        FilterListFiles::removeText("ads");
        FilterListFiles::removeText("trackers");
        // The rows are unchanged and so is the key made from them, which is how the compiled file
        // is found with both texts gone.
        const FilterListFiles::Build second = FilterListFiles::load(rows);
        QVERIFY(second.filters);
        QVERIFY(blocks(*second.filters, "https://ads.example/a.js"));
        QVERIFY(blocks(*second.filters, "https://track.example/t.js"));
        // An exception of one list keeps its meaning after the round trip.
        QVERIFY(!blocks(*second.filters, "https://track.example/ok.js"));
        // No rule names this host, which rules out a cache that blocks everything.
        QVERIFY(!blocks(*second.filters, "https://cdn.example/a.js"));
        QCOMPARE(second.filters->cosmeticStyleSheet("https://news.example/").contains(".banner"), true);
    }

    void damagedCompiledCopyIsCompiledAgain_data()
    {
        QTest::addColumn<int>("damage");
        QTest::newRow("one byte changed") << 0;
        QTest::newRow("cut short") << 1;
        QTest::newRow("emptied") << 2;
    }

    // Damages the stored copy, checks that it is refused, then checks that a load recovers from
    // the texts and writes the same bytes again.
    void damagedCompiledCopyIsCompiledAgain()
    {
        QFETCH(int, damage);
        test::TempProfile profile;
        profile.openDb();
        const QList<FilterListRow> rows = storeTwoLists();
        QVERIFY(FilterListFiles::load(rows).filters);
        const QString path = compiledFile();
        // Read before the damage. The lambda's file closes on return, ahead of the rewrite.
        const QByteArray sound = [&] {
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        rewrite(path, [damage](QByteArray& bytes) {
            if (damage == 0) {
                // Flipping one bit always changes the byte, for example 0x41 to 0x61, and leaves
                // the length alone, so a size check would not notice.
                bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x20);
            } else if (damage == 1) {
                // Drops the last third: 300 bytes become 200.
                bytes.chop(bytes.size() / 3);
            } else {
                bytes.clear();
            }
        });
        // Has to come before load, which stores a sound copy again and would hide whether the
        // damaged one was refused.
        QVERIFY(!FilterListFiles::loadCompiled(FilterListFiles::combinedKey(rows)));
        const FilterListFiles::Build build = FilterListFiles::load(rows);
        QVERIFY(build.filters);
        QVERIFY(blocks(*build.filters, "https://ads.example/a.js"));
        QVERIFY(build.lostIds.isEmpty());
        // And stored again whole.
        QFile again(compiledFile());
        QVERIFY(again.open(QIODevice::ReadOnly));
        // Equal bytes also require compiling to be deterministic: the same rows must give the same
        // file.
        QCOMPARE(again.readAll(), sound);
    }

    void damagedTextIsDownloadedAgain()
    {
        test::TempProfile profile;
        profile.openDb();
        const QList<FilterListRow> rows = storeTwoLists();
        // The replacement keeps the length, so the text differs from its record by hash alone.
        rewrite(Paths::cacheDir() + "/filters/lists/ads.txt", [](QByteArray& bytes) { bytes.replace("ads", "adz"); });
        const FilterListFiles::Build build = FilterListFiles::rebuild(rows);
        QCOMPARE(build.lostIds, QStringList{"ads"});
        QVERIFY(build.filters);
        // The damaged list is left out while the other still blocks, so one bad text does not cost
        // the rest.
        QVERIFY(!blocks(*build.filters, "https://ads.example/a.js"));
        QVERIFY(blocks(*build.filters, "https://track.example/t.js"));
    }

    // The modes are the cases of the /list.txt handler, and the messages must match the signal's
    // text exactly.
    void failedUpdateKeepsTheOldList_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("message");
        QTest::newRow("server error") << 1 << "Download failed (500)";
        QTest::newRow("not a filter list") << 2 << "Not a filter list";
        QTest::newRow("too large") << 3 << "Filter list too large";
    }

    void failedUpdateKeepsTheOldList()
    {
        QFETCH(int, mode);
        QFETCH(QString, message);
        test::TempProfile profile;
        profile.openDb();
        ActiveFilters active;
        FilterListsController controller(&active);
        QSignalSpy applied(&controller, &FilterListsController::listsApplied);
        QSignalSpy failed(&controller, &FilterListsController::updateFailed);
        // The previous row left a failing mode behind, and the first download has to succeed.
        m_mode = 0;
        // Plain http is accepted for this loopback server, though refusedAddresses shows it
        // refused for another host.
        controller.addByAddress(m_server->url("/list.txt").toString());
        QTRY_VERIFY_WITH_TIMEOUT(active.hasLists(), kTimeoutMs);
        QVERIFY(blocks(active, "https://ads.example/a.js"));
        QCOMPARE(controller.state().size(), 1);
        const FilterListEntry before = controller.state().first();
        QCOMPARE(before.ruleCount, 2);
        QVERIFY(before.lastUpdated > 0);

        m_mode = mode;
        // The first download has already been applied, so the later check compares against this
        // count instead of zero.
        const int appliedBefore = int(applied.size());
        controller.updateNow(before.id);
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, kTimeoutMs);
        QCOMPARE(failed.first().at(0).toString(), before.id);
        QCOMPARE(failed.first().at(1).toString(), message);
        // Waits for the update to end, so that the entry compared next is a settled one.
        QTRY_VERIFY(!controller.state().first().updating);
        QCOMPARE(controller.state().first(), before);
        QCOMPARE(applied.size(), appliedBefore);
        QVERIFY(blocks(active, "https://ads.example/a.js"));
        // The next start still has it.
        ActiveFilters restarted;
        // The server still fails, so whatever this second controller blocks comes from the profile
        // and not from a fresh download.
        FilterListsController later(&restarted);
        later.start();
        QTRY_VERIFY_WITH_TIMEOUT(restarted.hasLists(), kTimeoutMs);
        QVERIFY(blocks(restarted, "https://ads.example/a.js"));
    }

    void indexListsComeOnceAndStayRemoved()
    {
        test::TempProfile profile;
        profile.openDb();
        ServiceEndpoint::setBase(m_server->url());
        m_mode = 0;
        {
            // The inner scope destroys this controller before the next is made, like a quit
            // followed by a start on the same profile.
            ActiveFilters active;
            FilterListsController controller(&active);
            controller.start();
            QTRY_VERIFY_WITH_TIMEOUT(active.hasLists(), kTimeoutMs);
            QCOMPARE(controller.state().size(), 1);
            QCOMPARE(controller.state().first().id, QString("served"));
            QCOMPARE(controller.state().first().title, QString("Served"));
            controller.remove("served");
            QTRY_VERIFY_WITH_TIMEOUT(!active.hasLists(), kTimeoutMs);
            QVERIFY(controller.state().isEmpty());
        }
        // A start with no lists asks the index again, which does not bring the removed one back.
        const int indexRequests = countRequests("/filters/index.json");
        // The server counts requests over its whole life, so the number is taken before the start
        // and one more is expected.
        ActiveFilters active;
        FilterListsController controller(&active);
        QSignalSpy applied(&controller, &FilterListsController::listsApplied);
        controller.start();
        QTRY_COMPARE_WITH_TIMEOUT(countRequests("/filters/index.json"), indexRequests + 1, kTimeoutMs);
        // The request reaching the server does not mean its answer was handled. Waiting for
        // listsApplied keeps the checks for emptiness from passing too early.
        QTRY_VERIFY(applied.size() >= 1);
        QVERIFY(FilterListStore::list().isEmpty());
        QVERIFY(!active.hasLists());
        // Its address added by the user brings it back.
        controller.addByAddress(m_server->url("/list.txt").toString());
        QTRY_VERIFY_WITH_TIMEOUT(active.hasLists(), kTimeoutMs);
    }

    void refusedAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("message");
        QTest::newRow("plain http") << "http://lists.example/easylist.txt"
                                    << "Filter lists are downloaded over https only";
        QTest::newRow("not an address") << "easylist"
                                        << "Not a valid address";
        QTest::newRow("file") << "file:///etc/passwd"
                              << "Not a valid address";
    }

    void refusedAddresses()
    {
        QFETCH(QString, address);
        QFETCH(QString, message);
        test::TempProfile profile;
        profile.openDb();
        ActiveFilters active;
        FilterListsController controller(&active);
        QSignalSpy errors(&controller, &FilterListsController::errorReported);
        controller.addByAddress(address);
        // Checked without waiting: a refusal has to be reported inside the addByAddress call
        // itself.
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().first().toString(), message);
        QVERIFY(FilterListStore::list().isEmpty());
    }

    void allowedSitesAreKeptBySite()
    {
        test::TempProfile profile;
        profile.openDb();
        storeTwoLists();
        ActiveFilters active;
        FilterListsController controller(&active);
        controller.start();
        QTRY_VERIFY_WITH_TIMEOUT(active.hasLists(), kTimeoutMs);
        controller.setAllowedOnSite("https://www.news.example.co.uk/story", true);
        QCOMPARE(controller.allowedSites(), QStringList{"example.co.uk"});
        const auto blocksOn = [&](const char* page) {
            return active.match(QUrl("https://ads.example/a.js"), QUrl(page), FilterResourceType::Script).blocked();
        };
        QVERIFY(!blocksOn("https://example.co.uk/"));
        QVERIFY(!blocksOn("https://shop.example.co.uk/"));
        QVERIFY(blocksOn("https://example.org/"));
        QVERIFY(active.cosmeticStyleSheet(QUrl("https://example.co.uk/")).isEmpty());
        QVERIFY(!active.cosmeticStyleSheet(QUrl("https://example.org/")).isEmpty());
        // A start reads them back.
        ActiveFilters restarted;
        FilterListsController later(&restarted);
        later.start();
        // Read straight after start, with no wait for the lists, so start has to load the allowed
        // sites before it returns.
        QCOMPARE(later.allowedSites(), QStringList{"example.co.uk"});
        // A different address of the same site takes the entry away, since both shrink to the same
        // key.
        controller.setAllowedOnSite("https://example.co.uk/", false);
        QVERIFY(blocksOn("https://example.co.uk/"));
    }

private:
    // Counts exact path matches since the server started; callers compare differences.
    int countRequests(const QString& path) const
    {
        const auto requests = m_server->requests();
        return int(std::count_if(requests.begin(), requests.end(), [&](const auto& r) { return r.path == path; }));
    }
};

// Needs no display, yet provides the application object whose events the waits process.
QTEST_GUILESS_MAIN(TestFilterLists)
#include "test_filter_lists.moc"

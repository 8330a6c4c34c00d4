// The self-update service against a loopback server that serves a release manifest and a
// 10 MiB archive: the manifest's rules, the ranged and resumed download into a temporary
// profile, the digest check, cancellation and the hand-off to a stand-in updater.
#include "core/app_config.h"
#include "core/errors.h"
#include "services/app_update_service.h"
#include "support/endless_body.h"
#include "support/local_http_server.h"
#include "support/release_gate.h"
#include "support/temp_profile.h"

#include <QCoroTask>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <httplib.h>
#include <mutex>

using namespace brindle;
using brindle::test::LocalHttpServer;

namespace {

// Drives AppUpdateService through its public calls and compares what the task ended with, what the
// server was asked for and what lies on disk. settle() runs the event loop until a coroutine ends
// and turns a thrown error into text that a data row can compare. One server serves the whole run:
// a route prefix such as /whole/ or /held/ stands for one kind of server behaviour, and a test
// picks it through the service's base address. Handlers run on server threads, so the answers they
// share with the tests are set under m_mutex before the request starts. initTestCase() has to come
// first, because data functions use m_server too.
constexpr int kTimeoutMs = 20000;
// The download asks for 4 MiB at a time, so this size gives two full ranges and a short last one
// of 2 MiB. The expected ranges in download_data() are worked out from it and must change with it.
constexpr qint64 kArchiveBytes = 10 * 1024 * 1024;
const QString kStopped = QStringLiteral("The download was stopped");

// Fills the archive with a pattern that shows misplaced bytes. With i * 31 alone the bytes would
// repeat every 251, and a slice written 251 bytes off would look right. The i / 4099 term moves
// the pattern on by one every 4099 bytes, so it repeats only after 4099 * 251 = 1028849 bytes, and
// a 4194304-byte range is not a multiple of that.
QByteArray archiveBytes()
{
    QByteArray bytes(kArchiveBytes, Qt::Uninitialized);
    for (qint64 i = 0; i < bytes.size(); ++i) {
        bytes[i] = char((i * 31 + i / 4099) % 251);
    }
    return bytes;
}

QString sha256Hex(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// What a task ended with: its value, or its failure's text.
template <typename T> struct Settled {
    // Stays empty when the task failed or ran out of time, which tells those cases from a task
    // that returned an empty result.
    std::optional<T> value;
    QString failure;
    bool finished = false;
};

// Awaits the task and stores its outcome. The shared pointer is held by the coroutine itself, so
// if settle() gives up first, a late result is still written to live memory.
template <typename T> QCoro::Task<> settleInto(QCoro::Task<T> task, std::shared_ptr<Settled<T>> settled)
{
    try {
        settled->value = co_await std::move(task);
    } catch (const std::exception& error) {
        settled->failure = failureText(error);
    }
    // Set last, since settle() stops waiting and copies the record as soon as it sees this flag.
    settled->finished = true;
}

// Runs the event loop until the task ends. (QCoro::waitFor would lose a failure and wait for ever.)
template <typename T> Settled<T> settle(QCoro::Task<T>&& task)
{
    auto settled = std::make_shared<Settled<T>>();
    // The returned task is dropped on purpose: a QCoro coroutine starts at once and keeps running
    // without its Task object, and the outcome comes back through the shared record.
    settleInto(std::move(task), settled);
    if (!QTest::qWaitFor([&] { return settled->finished; }, kTimeoutMs)) {
        settled->failure = QStringLiteral("still running");
    }
    return *settled;
}

// Gives a task without a result a value, because Settled<void> would need std::optional<void>,
// which does not exist. True therefore means that the task ended without throwing.
QCoro::Task<bool> finishing(QCoro::Task<> task)
{
    co_await std::move(task);
    co_return true;
}

// Empty text means that the task succeeded; a task that hangs yields "still running", so it cannot
// pass for either a success or an expected error.
template <typename T> QString failureOf(QCoro::Task<T>&& task) { return settle(std::move(task)).failure; }

// Replaces whatever the file held. The QVERIFY and QCOMPARE macros return from this helper alone,
// so after a failure here the calling test is marked as failed but may run on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A file that cannot be opened reads as empty, so callers compare with content that is not empty
// or check for existence separately.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The manifest's object for this platform, inside a manifest.
QByteArray manifestWith(const QByteArray& platformObject)
{
    // The argument is pasted in as raw JSON and not checked, which lets a test put something other
    // than an object there, such as [1].
    return "{\"published\": \"2026-01-01\", \"" + QByteArray(config::kUpdatePlatformKey) + "\": " + platformObject +
           "}";
}

} // namespace

// Holds the server together with the state its handlers answer from. Tests share that state across
// rows, so each test sets the part it depends on before it starts the service.
class TestAppUpdateService : public QObject {
    Q_OBJECT

    const QByteArray m_archive = archiveBytes();
    // Computed from m_archive, so it must stay declared after it: members are initialised in the
    // order of declaration.
    const QString m_digest = sha256Hex(m_archive);
    // Keeps the /held/ handler waiting after its first mebibyte, until cleanupTestCase() opens it.
    test::ReleaseGate m_release;
    // Guards m_manifestStatus, m_manifest, m_redirectTarget and m_endlessLength, which tests write
    // and handlers read on other threads.
    std::mutex m_mutex;
    int m_manifestStatus = 200;
    std::string m_manifest;
    std::string m_redirectTarget; // where /moved/ sends a request: empty for this server itself
    test::EndlessBody::Length m_endlessLength = test::EndlessBody::Length::Chunked;
    test::EndlessBody m_endless;
    // Declared last and so destroyed first, while the members its handlers refer to still exist.
    std::unique_ptr<LocalHttpServer> m_server;

    // The release that matches the served archive in name, size and digest. The space in the file
    // name is deliberate: it makes the request path, %20 included, differ from the name on disk.
    UpdateInfo release() const { return UpdateInfo{"2.1.0", "update 2.1.zip", kArchiveBytes, m_digest, {}}; }

    // Replaces status and body under one lock, so that a request cannot see the status of one row
    // with the body of another.
    void serveManifest(int status, const QByteArray& body)
    {
        std::lock_guard lock(m_mutex);
        m_manifestStatus = status;
        m_manifest = body.toStdString();
    }

    // Lists the Range headers of the archive requests so far, in order. The path is matched by its
    // ending in encoded form, so requests under /whole/ or /missing/ count as well. The list grows
    // over the whole run; a test notes its size first and looks at what came after.
    QStringList rangesAsked() const
    {
        QStringList ranges;
        for (const LocalHttpServer::Request& request : m_server->requests()) {
            if (request.path.contains(QLatin1String("/downloads/update%202.1.zip"))) {
                ranges.append(request.headers.value("range"));
            }
        }
        return ranges;
    }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<LocalHttpServer>([this](httplib::Server& routes) {
            routes.Get("/downloads/version.json", [this](const httplib::Request&, httplib::Response& response) {
                std::lock_guard lock(m_mutex);
                response.status = m_manifestStatus;
                response.set_content(m_manifest, "application/json");
            });
            // httplib answers a Range header itself, with 206 and the slice.
            routes.Get("/downloads/update 2.1.zip", [this](const httplib::Request&, httplib::Response& response) {
                response.set_content(m_archive.constData(), m_archive.size(), "application/zip");
            });
            routes.Get("/endless/downloads/version.json", [this](const httplib::Request&, httplib::Response& response) {
                std::lock_guard lock(m_mutex);
                m_endless.serve(response, m_endlessLength, "application/json");
            });
            routes.Get(R"(/moved/downloads/.*)", [this](const httplib::Request& request, httplib::Response& response) {
                std::lock_guard lock(m_mutex);
                response.set_redirect(m_redirectTarget + request.target.substr(std::string("/moved").size()), 302);
            });
            // A server that ignores Range: forgetting the parsed ranges makes httplib send it all.
            routes.Get("/whole/downloads/update 2.1.zip",
                       [this](const httplib::Request& request, httplib::Response& response) {
                           const_cast<httplib::Request&>(request).ranges.clear();
                           response.set_content(m_archive.constData(), m_archive.size(), "application/zip");
                       });
            // The first mebibyte, then nothing until the test ends.
            routes.Get("/held/downloads/update 2.1.zip",
                       [this](const httplib::Request& request, httplib::Response& response) {
                           // The provider below counts from the start of the archive, so a
                           // requested range must not shift the offsets it is called with.
                           const_cast<httplib::Request&>(request).ranges.clear();
                           response.set_content_provider(size_t(kArchiveBytes), "application/zip",
                                                         [this](size_t offset, size_t, httplib::DataSink& sink) {
                                                             // httplib calls the provider again for the rest,
                                                             // with offset 1048576. That call blocks here, and
                                                             // returning false after the wait breaks off the
                                                             // response, which is still short of its declared
                                                             // length.
                                                             if (offset > 0) {
                                                                 m_release.wait();
                                                                 return false;
                                                             }
                                                             return sink.write(m_archive.constData(), 1024 * 1024);
                                                         });
                       });
        });
    }

    // Lets go of a /held/ handler that may still be waiting; without this its server thread would
    // stay blocked.
    void cleanupTestCase() { m_release.open(); }

    // A version becomes major * 10000 + minor * 100 + patch: 2.1 gives 20100 and 10.0.0 gives
    // 100000. Missing or unreadable parts count as 0 and a fourth part is dropped. The first row
    // ties the installed version to 20003, so raising config::kVersion means changing that row and
    // the manifest rows built around 20003.
    void buildNumbers_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<qint64>("buildNumber");
        QTest::newRow("installed") << QString(config::kVersion) << qint64(20003);
        QTest::newRow("two parts") << "2.1" << qint64(20100);
        QTest::newRow("four parts") << "2.0.3.9" << qint64(20003);
        QTest::newRow("unreadable part") << "2.0.x" << qint64(20000);
        QTest::newRow("two-digit major") << "10.0.0" << qint64(100000);
        QTest::newRow("empty") << "" << qint64(0);
    }

    void buildNumbers()
    {
        QFETCH(QString, version);
        QFETCH(qint64, buildNumber);
        QCOMPARE(config::buildNumberOf(version.toStdString()), buildNumber);
    }

    // The installed build is 20003. A manifest's buildNumber outranks its version, and a release
    // is offered only when its number is higher. Each row expects an offered label, an error, or
    // neither, which means that there is nothing new.
    void manifestDecides_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("offeredLabel"); // empty: nothing offered
        QTest::addColumn<QString>("error");
        const QByteArray digest(64, 'a');
        const QByteArray files = "\"file\": \"b.zip\", \"sizeBytes\": 10, \"sha256\": \"" + digest + "\"";
        // A complete release entry; `extra` keys come later and so replace those of the same name.
        auto offer = [&](const char* version, const QByteArray& extra = {}) {
            return manifestWith("{\"version\": " + QByteArray(version) + ", " + files + extra + "}");
        };
        // The version alone would win with 90909, but the explicit build number equals the
        // installed one, so nothing is offered.
        QTest::newRow("build number equal") << 200 << offer("\"9.9.9\"", ", \"buildNumber\": 20003") << ""
                                            << "";
        QTest::newRow("build number above") << 200 << offer("\"1.0.0\"", ", \"buildNumber\": 20004.7") << "1.0.0"
                                            << "";
        QTest::newRow("patch above") << 200 << offer("\"2.0.4\"") << "2.0.4"
                                     << "";
        QTest::newRow("same version") << 200 << offer("\"2.0.3\"") << ""
                                      << "";
        QTest::newRow("fourth part ignored") << 200 << offer("\"2.0.3.9\"") << ""
                                             << "";
        QTest::newRow("minor above, two parts") << 200 << offer("\"2.1\"") << "2.1"
                                                << "";
        // 100000 against 20003. Compared as text, "10.0.0" would come before "2.0.3" and the
        // update would be missed.
        QTest::newRow("major 10") << 200 << offer("\"10.0.0\"") << "10.0.0"
                                  << "";
        // Reads as 20000, which is below the installed 20003.
        QTest::newRow("unreadable part") << 200 << offer("\"2.0.x\"") << ""
                                         << "";
        QTest::newRow("number version, label") << 200 << offer("3", ", \"label\": \"Brindle 3\"") << "Brindle 3"
                                               << "";
        // Without a version there is no release to offer, however high the build number.
        QTest::newRow("empty version") << 200 << offer("\"\"", ", \"buildNumber\": 99999") << ""
                                       << "";
        QTest::newRow("no platform entry") << 200 << QByteArray("{\"other\": {\"version\": \"9.0.0\"}}") << ""
                                           << "";
        QTest::newRow("platform entry not an object") << 200 << manifestWith("[1]") << ""
                                                      << "";
        // The digest is accepted with spaces around it and in capitals.
        QTest::newRow("digest in capitals")
            << 200 << offer("\"2.0.4\"", ", \"sha256\": \" " + digest.toUpper() + " \"") << "2.0.4"
            << "";
        const QString incomplete = QStringLiteral("The update manifest is incomplete");
        QTest::newRow("file with slash") << 200 << offer("\"2.0.4\"", ", \"file\": \"a/b.zip\"") << "" << incomplete;
        QTest::newRow("file with backslash")
            << 200 << offer("\"2.0.4\"", ", \"file\": \"a\\\\b.zip\"") << "" << incomplete;
        // The name becomes a file in the updates folder, so control characters and names that
        // Windows reserves for devices are refused, with or without an extension. The doubled
        // backslashes leave JSON escapes in the body: it parses correctly, and the refusal comes
        // from the rule on names.
        const std::pair<const char*, const char*> unfitNames[] = {
            {"file with line feed", "a\\nb.zip"}, {"file with NUL", "a\\u0000b.zip"},
            {"file with tab", "a\\tb.zip"},       {"file with unit separator", "a\\u001fb.zip"},
            {"file with DEL", "a\\u007fb.zip"},   {"file naming a device", "nul.zip"},
            {"file naming a console", "CONOUT$"}};
        for (const auto& [name, file] : unfitNames) {
            QTest::newRow(name) << 200 << offer("\"2.0.4\"", ", \"file\": \"" + QByteArray(file) + "\"") << ""
                                << incomplete;
        }
        // Spaces are trimmed before the check, so a blank name counts as missing.
        QTest::newRow("empty file") << 200 << offer("\"2.0.4\"", ", \"file\": \"  \"") << "" << incomplete;
        QTest::newRow("size zero") << 200 << offer("\"2.0.4\"", ", \"sizeBytes\": 0") << "" << incomplete;
        QTest::newRow("size as text") << 200 << offer("\"2.0.4\"", ", \"sizeBytes\": \"10\"") << "" << incomplete;
        QTest::newRow("short digest") << 200 << offer("\"2.0.4\"", ", \"sha256\": \"abc\"") << "" << incomplete;
        // 1.0.0 is 10000, below the installed build, so the unusable file name is not reported:
        // the fields matter only for a release that would be offered.
        QTest::newRow("old release, bad fields")
            << 200 << manifestWith("{\"version\": \"1.0.0\", \"file\": \"a/b\"}") << ""
            << "";
        // A build number of the wrong type is an error; the check does not fall back to the
        // version, which would have been offered here.
        QTest::newRow("build number as text") << 200 << offer("\"2.0.4\"", ", \"buildNumber\": \"20004\"") << ""
                                              << "Invalid update manifest";
        QTest::newRow("array body") << 200 << QByteArray("[]") << ""
                                    << "Invalid update manifest";
        QTest::newRow("not JSON") << 200 << QByteArray("<html>") << ""
                                  << "Invalid update manifest";
        // Deep nesting can exhaust the stack of a recursive parser. It has to end as an ordinary
        // error, both as the whole body and inside an otherwise complete release.
        const QByteArray deep = QByteArray(100'000, '[') + QByteArray(100'000, ']');
        QTest::newRow("nested 100000 deep") << 200 << deep << ""
                                            << "Invalid update manifest";
        QTest::newRow("deep inside the release") << 200 << offer("\"2.0.4\"", ", \"changelog\": " + deep) << ""
                                                 << "Invalid update manifest";
        // The body is a readable manifest, so the row shows that the status is what decides.
        QTest::newRow("server error") << 500 << manifestWith("{}") << ""
                                      << "Update check failed (500)";
        QTest::newRow("not found") << 404 << QByteArray() << ""
                                   << "Update check failed (404)";
    }

    void manifestDecides()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, offeredLabel);
        QFETCH(QString, error);
        serveManifest(status, body);
        AppUpdateService service(m_server->url("/"));
        const Settled<std::optional<UpdateInfo>> checked = settle(service.checkForUpdate());
        QCOMPARE(checked.failure, error);
        // Flattens two levels: the outer optional is empty when the check failed, the inner one
        // when nothing is offered. Both end as an empty label here, so the failure text is
        // compared first to tell them apart.
        const std::optional<UpdateInfo> offered = checked.value.value_or(std::nullopt);
        QCOMPARE(offered ? offered->label : QString(), offeredLabel);
    }

    // Checks how fields are cleaned up on reading: the file name is trimmed, 10485760.9 is cut to
    // 10485760, the digest is turned to lower case, and changelog entries that are not text become
    // text, so 7 gives "7" and null gives "null".
    void manifestFieldsAreRead()
    {
        serveManifest(200, manifestWith(R"({"version": "2.2.0", "file": " update 2.1.zip ", "sizeBytes": 10485760.9,
                                           "sha256": ")" +
                                        m_digest.toUpper().toLatin1() + R"(",
                                           "changelog": ["[feature] Tabs", 7, null]})"));
        AppUpdateService service(m_server->url("/"));
        const std::optional<UpdateInfo> offered = settle(service.checkForUpdate()).value.value_or(std::nullopt);
        QVERIFY(offered);
        QCOMPARE(offered->label, QString("2.2.0"));
        QCOMPARE(offered->file, QString("update 2.1.zip"));
        QCOMPARE(offered->sizeBytes, kArchiveBytes);
        QCOMPARE(offered->sha256, m_digest);
        QCOMPARE(offered->changelog, QStringList({"[feature] Tabs", "7", "null"}));
    }

    // A declared length can be judged from the header, while a chunked body shows its size only as
    // it arrives, so both ways need a row.
    void oversizedManifestIsRefusedEarly_data()
    {
        QTest::addColumn<test::EndlessBody::Length>("length");
        QTest::newRow("declared length") << test::EndlessBody::Length::Declared;
        QTest::newRow("chunked, no length") << test::EndlessBody::Length::Chunked;
    }

    void oversizedManifestIsRefusedEarly()
    {
        QFETCH(test::EndlessBody::Length, length);
        {
            std::lock_guard lock(m_mutex);
            m_endlessLength = length;
        }
        AppUpdateService service(m_server->url("/endless/"));
        QCOMPARE(failureOf(service.checkForUpdate()), QString("Invalid update manifest"));
        // The server notices the closed connection some time after the client has given up. Until
        // it has ended, the count compared next could still be growing.
        QTRY_VERIFY_WITH_TIMEOUT(m_endless.ended(), kTimeoutMs);
        QVERIFY2(m_endless.sentBytes() < test::EndlessBody::kEarlyStopBytes,
                 qPrintable(QString::number(m_endless.sentBytes())));
    }

    // The check and the download behind a redirect of the loopback service.
    void redirects_data()
    {
        QTest::addColumn<bool>("download");  // else the check
        QTest::addColumn<QString>("target"); // where the redirect leads: empty for the same server
        QTest::addColumn<QString>("error");
        const QString refused = QStringLiteral(
            "Refused the redirect to http://example.invalid/downloads/%1: the service must be reached over https");
        // Data functions run after initTestCase(), so the server and its port exist here. Plain
        // http stays allowed under another loopback name.
        const QString otherLoopbackName = m_server->urlOnHost("localhost", "").toString();
        QTest::newRow("check, same server") << false << ""
                                            << "";
        QTest::newRow("check, another loopback name") << false << otherLoopbackName << "";
        // The .invalid domain is reserved and does not resolve, so a redirect that was followed
        // would end in a different error than the refusal expected here.
        QTest::newRow("check, plain http elsewhere")
            << false << "http://example.invalid" << refused.arg("version.json");
        QTest::newRow("download, same server") << true << ""
                                               << "";
        QTest::newRow("download, plain http elsewhere")
            << true << "http://example.invalid" << refused.arg("update 2.1.zip");
    }

    void redirects()
    {
        QFETCH(bool, download);
        QFETCH(QString, target);
        QFETCH(QString, error);
        test::TempProfile profile;
        {
            std::lock_guard lock(m_mutex);
            m_redirectTarget = target.toStdString();
        }
        serveManifest(200, manifestWith("{\"version\": \"2.1.0\", \"file\": \"update 2.1.zip\", \"sizeBytes\": " +
                                        QByteArray::number(kArchiveBytes) + ", \"sha256\": \"" + m_digest.toLatin1() +
                                        "\"}"));
        AppUpdateService service(m_server->url("/moved/"));
        if (download) {
            const Settled<QString> downloaded = settle(service.download(release(), {}));
            QCOMPARE(downloaded.failure, error);
            // A download has a path exactly when no error is expected, so a failure cannot carry a
            // value along.
            QCOMPARE(downloaded.value.has_value(), error.isEmpty());
            return;
        }
        const Settled<std::optional<UpdateInfo>> checked = settle(service.checkForUpdate());
        QCOMPARE(checked.failure, error);
        const std::optional<UpdateInfo> offered = checked.value.value_or(std::nullopt);
        QCOMPARE(offered ? offered->label : QString(), error.isEmpty() ? QString("2.1.0") : QString());
    }

    // Plain http is accepted for the loopback server but not for another host. The check and the
    // download both have to refuse with the same text, since either can be called first.
    void insecureEndpointIsRefused()
    {
        test::TempProfile profile;
        AppUpdateService service(QUrl("http://updates.example/"));
        const QString refused = QStringLiteral("Updates need a secure (https) address");
        QCOMPARE(failureOf(service.checkForUpdate()), refused);
        QCOMPARE(failureOf(service.download(release(), {})), refused);
    }

    // Everything that decides where the download starts and how it ends, with what the updates
    // folder held before.
    void download_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QByteArray>("archiveBefore"); // empty: none
        QTest::addColumn<QByteArray>("partBefore");    // empty: none
        QTest::addColumn<QString>("digest");
        QTest::addColumn<QStringList>("ranges");
        QTest::addColumn<QString>("error");
        // Range ends are inclusive: 4194304 bytes from 0 end at 4194303, and the last range ends
        // at 10485759, one below the archive's size. A resumed download counts its ranges from the
        // part's size, so 5000000 + 4194304 - 1 = 9194303.
        const QStringList fromScratch{"bytes=0-4194303", "bytes=4194304-8388607", "bytes=8388608-10485759"};
        const QString mismatch = QStringLiteral("Downloaded file checksum mismatch");
        QTest::newRow("from scratch") << "/" << QByteArray() << QByteArray() << m_digest << fromScratch << "";
        QTest::newRow("resume from 5000000") << "/" << QByteArray() << m_archive.left(5000000) << m_digest
                                             << QStringList{"bytes=5000000-9194303", "bytes=9194304-10485759"} << "";
        // The part is filled with bytes the archive does not have there, so keeping them would
        // fail the digest. The whole archive comes in the first answer, which is why no second
        // range follows.
        QTest::newRow("whole answer to a range rewrites") << "/whole/" << QByteArray() << QByteArray(5000000, 'x')
                                                          << m_digest << QStringList{"bytes=5000000-9194303"} << "";
        QTest::newRow("part larger than the archive")
            << "/" << QByteArray() << m_archive + "extra" << m_digest << fromScratch << "";
        // Nothing is left to fetch, so no request is made and the digest alone decides whether the
        // part becomes the archive.
        QTest::newRow("part of the full size") << "/" << QByteArray() << m_archive << m_digest << QStringList() << "";
        QTest::newRow("part of the full size, wrong digest")
            << "/" << QByteArray() << m_archive << sha256Hex("other") << QStringList() << mismatch;
        QTest::newRow("served archive has another digest")
            << "/" << QByteArray() << QByteArray() << sha256Hex("other") << fromScratch << mismatch;
        QTest::newRow("archive failing its digest is fetched again")
            << "/" << QByteArray("broken") << QByteArray() << m_digest << fromScratch << "";
        QTest::newRow("not on the server") << "/missing/" << QByteArray() << QByteArray() << m_digest
                                           << QStringList{"bytes=0-4194303"} << "Download failed (404)";
    }

    void download()
    {
        QFETCH(QString, route);
        QFETCH(QByteArray, archiveBefore);
        QFETCH(QByteArray, partBefore);
        QFETCH(QString, digest);
        QFETCH(QStringList, ranges);
        QFETCH(QString, error);
        test::TempProfile profile;
        AppUpdateService service(m_server->url(route));
        UpdateInfo info = release();
        info.sha256 = digest;
        const QString archive = QDir(service.updatesDirectory()).filePath(info.file);
        const QString part = archive + ".part";
        if (!archiveBefore.isEmpty()) {
            writeFile(archive, archiveBefore);
        }
        if (!partBefore.isEmpty()) {
            writeFile(part, partBefore);
        }
        // Earlier rows asked the same server, so only the requests made after this point belong to
        // the row.
        const qsizetype requestsBefore = rangesAsked().size();
        QList<QPair<qint64, qint64>> progress;
        const Settled<QString> downloaded = settle(service.download(info, [&](qint64 received, qint64 total) {
            progress.append({received, total});
        }));
        QCOMPARE(rangesAsked().mid(requestsBefore), ranges);
        QCOMPARE(downloaded.failure, error);
        if (!error.isEmpty()) {
            // The failures in these rows leave neither file behind, so the next attempt starts
            // from nothing. A cancelled download differs: it keeps its part.
            QVERIFY(!QFile::exists(archive));
            QVERIFY(!QFile::exists(part));
            return;
        }
        QCOMPARE(downloaded.value, std::optional<QString>(archive));
        QVERIFY(!QFile::exists(part));
        QCOMPARE(sha256Hex(readFile(archive)), m_digest);
        // A part of the full size is only checked and renamed: nothing to report on the way.
        QCOMPARE(progress.isEmpty(), ranges.isEmpty());
        if (!progress.isEmpty()) {
            QCOMPARE(progress.last(), qMakePair(kArchiveBytes, kArchiveBytes));
        }
        QCOMPARE(settle(service.partialDownloadBytes(info)).value, std::optional<qint64>(0));
    }

    void verifiedArchiveIsReturnedWithoutRequest()
    {
        test::TempProfile profile;
        AppUpdateService service(m_server->url("/"));
        const QString archive = QDir(service.updatesDirectory()).filePath(release().file);
        writeFile(archive, m_archive);
        const qsizetype requestsBefore = m_server->requests().size();
        // The outer optional says that the task ended with a value, the inner one that a matching
        // archive was found.
        QCOMPARE(settle(service.findVerifiedDownload(release())).value, std::optional<std::optional<QString>>(archive));
        QList<QPair<qint64, qint64>> progress;
        QCOMPARE(settle(service.download(release(),
                                         [&](qint64 received, qint64 total) {
                                             progress.append({received, total});
                                         }))
                     .value,
                 std::optional<QString>(archive));
        // An archive already in place is reported once, as complete, so a caller's progress
        // display still reaches its end.
        QCOMPARE(progress, (QList<QPair<qint64, qint64>>{{kArchiveBytes, kArchiveBytes}}));
        QCOMPARE(m_server->requests().size(), requestsBefore);

        writeFile(archive, "tampered");
        // The task succeeds with an empty inner optional: a file with the wrong digest is not an
        // error but counts as absent, and it is deleted.
        QCOMPARE(settle(service.findVerifiedDownload(release())).value,
                 std::optional<std::optional<QString>>(std::optional<QString>()));
        QVERIFY(!QFile::exists(archive));
    }

    // Cancels from inside the progress callback, while the download is still on the stack. The
    // server stalls after 1 MiB, so the task can end only through the cancellation. The part must
    // hold exactly the bytes last reported, because a later download resumes from its size.
    void cancelKeepsThePart()
    {
        test::TempProfile profile;
        AppUpdateService service(m_server->url("/held/"));
        qint64 received = 0;
        const QString failure = failureOf(service.download(release(), [&](qint64 bytes, qint64) {
            received = bytes;
            service.cancelDownload();
        }));
        QCOMPARE(failure, kStopped);
        QVERIFY(received > 0);
        QCOMPARE(settle(service.partialDownloadBytes(release())).value, std::optional<qint64>(received));
        QCOMPARE(readFile(QDir(service.updatesDirectory()).filePath(release().file + ".part")),
                 m_archive.left(received));
    }

    // Units step by 1024. The decimals apply to MB and GB only: 1536 bytes are 1.5 KB and show as
    // "2 KB" even with three decimals asked for, while 1610612736 / 1073741824 = 1.5 shows as
    // "1.50 GB" with two.
    void formatByteSize_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("below a kibibyte") << qint64(1023) << 1 << "1023 B";
        QTest::newRow("one kibibyte") << qint64(1024) << 1 << "1 KB";
        QTest::newRow("kilobytes round") << qint64(1536) << 3 << "2 KB";
        QTest::newRow("one mebibyte") << qint64(1048576) << 1 << "1.0 MB";
        QTest::newRow("one gibibyte") << qint64(1073741824) << 1 << "1.0 GB";
        QTest::newRow("two decimals") << qint64(1610612736) << 2 << "1.50 GB";
    }

    void formatByteSize()
    {
        QFETCH(qint64, bytes);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(AppUpdateService::formatUpdateByteSize(bytes, decimals), text);
    }

    void installHandsOverToTheUpdater()
    {
        QTemporaryDir installation;
        AppUpdateService service(QUrl("https://updates.example/"));
        service.setApplicationDir(installation.path());
        int quits = 0;
        // Takes the place of really quitting, which would end the test process, and counts the
        // calls.
        service.setQuitApplication([&] { ++quits; });
        const QString archive = installation.filePath("update.zip");

        QCOMPARE(failureOf(finishing(service.install(archive))),
                 QString("%1 was not found").arg(config::kUpdaterFileName));
        QCOMPARE(quits, 0);

        // A stand-in that writes down what it was given.
        const QString updater = installation.filePath(config::kUpdaterFileName);
        // The script writes one argument per line to given.tmp and then renames it, so given.txt
        // appears with its full content and the wait below cannot read half of it.
        writeFile(updater, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/given.tmp\"\n"
                           "mv \"$(dirname \"$0\")/given.tmp\" \"$(dirname \"$0\")/given.txt\"\n");
        QVERIFY(QFile::setPermissions(updater, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QCOMPARE(settle(finishing(service.install(archive))).value, std::optional<bool>(true));
        QCOMPARE(quits, 1);
        const QString given = installation.filePath("given.txt");
        // The updater is a process of its own and may still be running when install() has ended.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(given), kTimeoutMs);
        // The order and spelling of these arguments are what the updater is started with: the
        // process to wait for, the archive and the folder to update.
        QCOMPARE(QString::fromUtf8(readFile(given)).split('\n', Qt::SkipEmptyParts),
                 QStringList({"--pid", QString::number(QCoreApplication::applicationPid()), "--zip", archive,
                              "--target", installation.path()}));
    }
};

// A QCoreApplication is enough for the event loop and the network. The .moc include below is
// needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestAppUpdateService)
#include "test_app_update_service.moc"

// Page downloads carried by the web engine itself into the download service: a real page in a
// real web engine profile, a loopback server, the files in a temporary folder.
#include "browser/web_engine_download.h"
#include "providers/download_history_service.h"
#include "support/held_body.h"
#include "support/local_http_server.h"
#include "support/release_gate.h"
#include "support/web_page.h"

#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QtTest>
#include <atomic>
#include <httplib.h>

using namespace brindle;
using brindle::test::LocalHttpServer;

namespace {

// The longest a wait may take before the test fails; waits end as soon as their condition holds.
constexpr int kTimeoutMs = 20000;

// Not one repeated byte, so that a shifted or truncated copy cannot pass for the original.
QByteArray patternBytes(int size, int step)
{
    // The bytes may start uninitialised because the loop writes each of them.
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i) {
        // The product alone would repeat every 256 bytes. The quotient adds one more every 251
        // bytes, which breaks the period: with step 7, byte 0 is 0, but byte 256 is (1792 + 1) &
        // 255 = 1.
        bytes[i] = char((i * step + i / 251) & 0xff);
    }
    return bytes;
}

// Comparing digests keeps the message of a failed check short, where the bodies run to hundreds of
// thousands of bytes.
QByteArray sha256(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256); }

// A file that cannot be opened gives no bytes, so a missing download fails the comparison with its
// expected content.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// This letter is one UTF-16 unit but two bytes in UTF-8, so a name made of it reaches a limit in
// bytes well before one in characters.
QString cyrillic(int letters) { return QString(letters, QChar(0x0436)); }

const QByteArray kFormBody = patternBytes(300000, 7);
const QByteArray kOnceBody = patternBytes(50000, 13);

} // namespace

// The server and the web page are shared by all tests; the folder and the service are new for
// each. The gate and the counter are declared before the server because its handlers use them
// through `this`: members are destroyed in reverse order, so both outlive it.
class TestWebEngineDownload : public QObject {
    Q_OBJECT

    test::ReleaseGate m_release;
    // Atomic because the server's handlers run on other threads than the test that resets and
    // reads it.
    std::atomic<int> m_onceServed{0};
    std::unique_ptr<LocalHttpServer> m_server;
    std::unique_ptr<test::WebPage> m_web;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<DownloadHistoryService> m_service;

    // Every download the page starts goes to the service, as the page host hands it over.
    void handDownloadsTo(DownloadHistoryService& service)
    {
        // The service is the context of the connection, so the connection ends when cleanup()
        // destroys the service. The profile lives on through the tests, and without this a later
        // download would also reach a service that is gone.
        connect(&m_web->profile(), &QWebEngineProfile::downloadRequested, &service,
                [&service](QWebEngineDownloadRequest* request) {
                    service.start(new WebEngineDownload(request, &service));
                });
    }

    DownloadItem waitForTheEnd()
    {
        // Looks at the first entry alone, so a test should start one download. The check for an
        // empty list has to come before first(). After a timeout a default item is returned, and
        // the comparisons in the test then fail.
        const bool ended = QTest::qWaitFor(
            [this] { return !m_service->state().isEmpty() && m_service->state().first().finished; }, kTimeoutMs);
        return ended ? m_service->state().first() : DownloadItem{};
    }

    int requestsTo(const QString& path) const
    {
        const auto requests = m_server->requests();
        // Matches the start of the path and ignores the method, so a second request sent as a GET
        // counts as well.
        return int(std::count_if(requests.cbegin(), requests.cend(),
                                 [&](const LocalHttpServer::Request& r) { return r.path.startsWith(path); }));
    }

    // Hidden files are listed too, so that a leftover partial file cannot go unnoticed.
    QStringList filesInFolder() const { return QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden); }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<LocalHttpServer>([this](httplib::Server& routes) {
            routes.Post("/form-file", [](const httplib::Request& request, httplib::Response& response) {
                // The file is given only for the submitted field. A request that lost the form's
                // data gets 400.
                if (request.get_param_value("report") != "yearly") {
                    response.status = 400;
                    return;
                }
                response.set_header("Content-Disposition", "attachment; filename=\"form.bin\"");
                response.set_content(kFormBody.toStdString(), "application/octet-stream");
            });
            // The same address fetched with GET has no file, so a download that asked again by
            // address instead of using the form's response would fail.
            routes.Get("/form-file",
                       [](const httplib::Request&, httplib::Response& response) { response.status = 404; });
            // A one-time link: the second request for it is refused.
            routes.Get("/once", [this](const httplib::Request&, httplib::Response& response) {
                // The old value is tested: the first request sees 0 and is served, the next sees 1
                // and gets 410. As one atomic step, two requests at once cannot both see 0.
                if (m_onceServed++ > 0) {
                    response.status = 410;
                    return;
                }
                response.set_header("Content-Disposition", "attachment; filename=\"once.bin\"");
                response.set_content(kOnceBody.toStdString(), "application/octet-stream");
            });
            routes.Get("/named", [](const httplib::Request& request, httplib::Response& response) {
                // The header is taken from the query, so each row of the name test can choose its
                // own without a route for it.
                response.set_header("Content-Disposition", request.get_param_value("cd"));
                response.set_content("named", "application/octet-stream");
            });
            routes.Get("/held", [this](const httplib::Request&, httplib::Response& response) {
                response.set_header("Content-Disposition", "attachment; filename=\"held.bin\"");
                test::serveHeldBody(response, m_release, "application/octet-stream");
            });
        });
        m_web = std::make_unique<test::WebPage>();
    }

    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        m_service = std::make_unique<DownloadHistoryService>(m_folder->path());
        handDownloadsTo(*m_service);
    }

    void cleanup()
    {
        // The gate is opened first, even if a test stopped early, so that a held response can end.
        // The service then goes before the folder it saves into.
        m_release.open();
        m_service.reset();
        m_folder.reset();
    }

    void postFormDownloadSavesTheServersBytesAskingOnce()
    {
        // The server's address is given as the page's base, so the relative form action leads to
        // the loopback server.
        QVERIFY(m_web->setHtml(QStringLiteral("<form method=post action=/form-file>"
                                              "<input name=report value=yearly></form>"),
                               m_server->url("/")));
        m_web->run(QStringLiteral("document.forms[0].submit()"));
        const DownloadItem item = waitForTheEnd();
        QCOMPARE(item.state, DownloadState::completed);
        QCOMPARE(item.fileName, QString("form.bin"));
        QCOMPARE(item.path, QDir(m_folder->path()).filePath("form.bin"));
        QCOMPARE(item.receivedBytes, kFormBody.size());
        QCOMPARE(item.totalBytes, kFormBody.size());
        QCOMPARE(sha256(fileBytes(item.path)), sha256(kFormBody));
        // One request in total: the saved bytes are those of the answer to the form, not of a
        // second fetch.
        QCOMPARE(requestsTo("/form-file"), 1);
        // No partial file may remain beside the finished one.
        QCOMPARE(filesInFolder(), QStringList{"form.bin"});
    }

    // The bytes exist only inside the page, so no server could be asked for them: the engine
    // itself has to deliver the content.
    void blobMadeByAPageScriptIsSaved()
    {
        QVERIFY(m_web->setHtml(QStringLiteral("<body></body>"), m_server->url("/")));
        // The script fills its array by the formula of patternBytes() with step 5, which lets the
        // expected bytes be computed here.
        m_web->run(
            QStringLiteral("const bytes = new Uint8Array(40000);"
                           "for (let i = 0; i < bytes.length; ++i) bytes[i] = (i * 5 + Math.floor(i / 251)) & 255;"
                           "const link = document.createElement('a');"
                           "link.href = URL.createObjectURL(new Blob([bytes]));"
                           "link.download = 'made by script.bin';"
                           "document.body.appendChild(link);"
                           "link.click();"));
        const DownloadItem item = waitForTheEnd();
        QCOMPARE(item.state, DownloadState::completed);
        QVERIFY(item.url.startsWith("blob:"));
        QCOMPARE(item.fileName, QString("made by script.bin"));
        QCOMPARE(sha256(fileBytes(item.path)), sha256(patternBytes(40000, 5)));
    }

    void oneTimeLinkIsSaved()
    {
        // The counter belongs to the class, so it is reset to keep the test independent of earlier
        // requests.
        m_onceServed = 0;
        QVERIFY(m_web->setHtml(QStringLiteral("<a href=/once>file</a>"), m_server->url("/")));
        m_web->run(QStringLiteral("document.querySelector('a').click()"));
        const DownloadItem item = waitForTheEnd();
        QCOMPARE(item.state, DownloadState::completed);
        QCOMPARE(sha256(fileBytes(item.path)), sha256(kOnceBody));
        QCOMPARE(m_onceServed.load(), 1);
    }

    void theServersNameIsMadeSafe_data()
    {
        QTest::addColumn<QString>("disposition");
        QTest::addColumn<QString>("saved");
        QTest::newRow("filename* wins over filename")
            << "attachment; filename=\"ascii;name.txt\"; filename*=UTF-8''r%C3%A9sum%C3%A9.txt"
            << "résumé.txt";
        QTest::newRow("utf-8") << "attachment; filename*=UTF-8''na%C3%AFve.txt"
                               << "naïve.txt";
        QTest::newRow("quoted") << "attachment; filename=\"x.zip\""
                                << "x.zip";
        // A device name is reserved on Windows even with an extension. The row stands outside the
        // platform check below, so the underscore is expected everywhere.
        QTest::newRow("device") << "attachment; filename=\"nul.txt\""
                                << "_nul.txt";
        // With ".txt" the name is 252 bytes in UTF-8. The 14 bytes of ".part.download" would make
        // it 266, past the usual limit of 255 bytes for a file name, so it is shortened to 118
        // letters outside Windows: 2 * 118 + 4 = 240.
        const QString letters = cyrillic(124);
#ifdef Q_OS_WIN
        const QString fitted = letters + ".txt"; // 128 UTF-16 units
#else
        // 240 bytes: 254 while the engine writes it as "<name>.part.download"
        const QString fitted = cyrillic(118) + ".txt";
#endif
        QTest::newRow("124 Cyrillic letters")
            << "attachment; filename*=UTF-8''" + QString::fromLatin1(QUrl::toPercentEncoding(letters + ".txt"))
            << fitted;
    }

    void theServersNameIsMadeSafe()
    {
        QFETCH(QString, disposition);
        QFETCH(QString, saved);
        QUrl address = m_server->url("/named");
        // Encodes the whole header value once more for the query. The server undoes this one
        // layer, so the escapes inside filename* arrive intact: %C3 travels as %25C3.
        address.setQuery(QStringLiteral("cd=") + QString::fromLatin1(QUrl::toPercentEncoding(disposition)));
        m_web->page().load(address);
        const DownloadItem item = waitForTheEnd();
        // Compared before the state, so that a failed download shows its error text in the test's
        // output.
        QCOMPARE(item.error, QString());
        QCOMPARE(item.state, DownloadState::completed);
        QCOMPARE(item.fileName, saved);
        QCOMPARE(filesInFolder(), QStringList{saved});
        QCOMPARE(fileBytes(item.path), QByteArray("named"));
    }

    void cancellingLeavesNoFile()
    {
        // Closed before the request is sent, so that the body cannot run to its end before the
        // test cancels.
        m_release.close();
        m_web->page().load(m_server->url("/held"));
        // Waits for the first bytes, so that a download already under way is cancelled and not one
        // that has yet to begin.
        QVERIFY(QTest::qWaitFor(
            [this] { return !m_service->state().isEmpty() && m_service->state().first().receivedBytes > 0; },
            kTimeoutMs));
        const QString id = m_service->state().first().id;
        m_service->cancel(id);
        // A cancelled download counts as finished, so the same wait serves here; the id shows it
        // is still the same entry.
        const DownloadItem item = waitForTheEnd();
        QCOMPARE(item.id, id);
        QCOMPARE(item.state, DownloadState::cancelled);
        QVERIFY(item.path.isEmpty());
        // Tried repeatedly because the partial file may disappear a little after the entry is
        // marked as cancelled.
        QTRY_VERIFY_WITH_TIMEOUT(filesInFolder().isEmpty(), kTimeoutMs);
    }
};

BRINDLE_WEB_TEST_MAIN(TestWebEngineDownload)
#include "test_web_engine_download.moc"

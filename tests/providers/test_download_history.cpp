// The download service against a loopback server: names, progress, failures and cancellation,
// and what the files on disk end up as.
#include "core/errors.h"
#include "providers/download_history_service.h"
#include "providers/download_names.h"
#include "support/held_body.h"
#include "support/local_http_server.h"
#include "support/release_gate.h"

#include <QDir>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <httplib.h>

using namespace brindle;
using brindle::test::LocalHttpServer;

namespace {

constexpr int kTimeoutMs = 10000;

std::optional<DownloadItem> itemById(const DownloadHistoryService& service, const QString& id)
{
    for (const DownloadItem& item : service.state()) {
        if (item.id == id) {
            return item;
        }
    }
    return std::nullopt;
}

} // namespace

class TestDownloadHistory : public QObject {
    Q_OBJECT

    // Releases the body of /held, which sends one chunk and then waits; it outlives the server.
    test::ReleaseGate m_release;
    std::unique_ptr<LocalHttpServer> m_server;

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<LocalHttpServer>([this](httplib::Server& routes) {
            routes.Get("/report.pdf", [](const httplib::Request&, httplib::Response& response) {
                response.set_content(std::string(70000, 'r'), "application/pdf");
            });
            routes.Get("/named", [](const httplib::Request& request, httplib::Response& response) {
                response.set_header("Content-Disposition", request.get_param_value("cd"));
                response.set_content("named", "application/octet-stream");
            });
            routes.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
                response.status = 404;
                response.set_content("not here", "text/plain");
            });
            routes.Get("/unsized", [](const httplib::Request&, httplib::Response& response) {
                response.set_chunked_content_provider("application/octet-stream", [](size_t offset, httplib::DataSink& sink) {
                    if (offset >= 3000) {
                        sink.done();
                        return true;
                    }
                    sink.write(std::string(1000, 'u').data(), 1000);
                    return true;
                });
            });
            routes.Get("/held", [this](const httplib::Request&, httplib::Response& response) {
                test::serveHeldBody(response, m_release, "application/octet-stream");
            });
            routes.Get("/echo", [](const httplib::Request&, httplib::Response& response) {
                response.set_content("echo", "text/plain");
            });
        });
    }

    void cleanup() { m_release.open(); }

    void namesAreSafeOnEveryPlatform_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("safe");
        QTest::newRow("plain") << "report.pdf" << "report.pdf";
        QTest::newRow("refused characters") << "a:b?.txt" << "a_b_.txt";
        QTest::newRow("only spaces") << "   " << "download";
        QTest::newRow("empty") << "" << "download";
        QTest::newRow("dot") << "." << "download";
        QTest::newRow("dot dot") << ".." << "download";
        QTest::newRow("climbing with slashes") << "../../x" << "_.._x";
        QTest::newRow("climbing with backslashes") << "..\\x" << "_x";
        QTest::newRow("leading and trailing dots and spaces") << " .hidden. " << "hidden";
        QTest::newRow("newline and other controls") << "a\nb\tc\x7f.txt" << "abc.txt";
        QTest::newRow("device") << "CON" << "_CON";
        QTest::newRow("device with extension") << "CON.txt" << "_CON.txt";
        QTest::newRow("device in lower case") << "nul" << "_nul";
        QTest::newRow("numbered device") << "com1.log" << "_com1.log";
        QTest::newRow("superscript devices") << QString::fromUtf16(u"COM\u00b9") << QString::fromUtf16(u"_COM\u00b9");
        QTest::newRow("superscript device with extension")
            << QString::fromUtf16(u"lpt\u00b3.log") << QString::fromUtf16(u"_lpt\u00b3.log");
        QTest::newRow("console input") << "CONIN$" << "_CONIN$";
        QTest::newRow("console output with extension") << "conout$.txt" << "_conout$.txt";
        QTest::newRow("not a console") << "conout.txt" << "conout.txt";
        QTest::newRow("not a device") << "console.txt" << "console.txt";
        QTest::newRow("long name keeps its extension") << QString(300, 'n') + ".pdf" << QString(196, 'n') + ".pdf";
    }

    void namesAreSafeOnEveryPlatform()
    {
        QFETCH(QString, name);
        QFETCH(QString, safe);
        QCOMPARE(download_names::safe(name), safe);
    }

    void namesFromTheAddressAndTheServer()
    {
        QCOMPARE(download_names::fromUrl(QUrl("http://h/files/report.pdf?x=1")), QString("report.pdf"));
        QCOMPARE(download_names::fromUrl(QUrl("http://h/files/")), QString("download"));
        QCOMPARE(download_names::fromContentDisposition("attachment; filename*=UTF-8''na%C3%AFve.txt"),
                 std::optional<QString>("naïve.txt"));
        QCOMPARE(download_names::fromContentDisposition("attachment; filename=\"x.zip\""), std::optional<QString>("x.zip"));
        QCOMPARE(download_names::fromContentDisposition("attachment; FILENAME=plain.bin"), std::optional<QString>("plain.bin"));
        QCOMPARE(download_names::fromContentDisposition("inline"), std::nullopt);
        QCOMPARE(download_names::fromContentDisposition(""), std::nullopt);
        QVERIFY_THROWS_EXCEPTION(FormatError, download_names::fromContentDisposition("attachment; filename*=UTF-8''bad%zz"));
    }

    void savesTheFileAndReportsProgress()
    {
        QTemporaryDir folder;
        DownloadHistoryService service;
        service.setFolder(folder.path());
        QSignalSpy changes(&service, &DownloadHistoryService::stateChanged);
        const DownloadItem item = service.registerDownload(QString(), m_server->url("/report.pdf"));
        QCOMPARE(item.fileName, QString("report.pdf"));
        QCOMPARE(service.state().first().state, DownloadState::inProgress);
        service.download(item);
        QTRY_VERIFY_WITH_TIMEOUT(itemById(service, item.id)->finished, kTimeoutMs);
        const DownloadItem done = *itemById(service, item.id);
        QCOMPARE(done.state, DownloadState::completed);
        QCOMPARE(done.receivedBytes, 70000);
        QCOMPARE(done.totalBytes, 70000);
        QCOMPARE(done.path, folder.filePath("report.pdf"));
        QFile file(done.path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray(70000, 'r'));
        QVERIFY(changes.size() >= 3); // registered, file chosen, finished (and every chunk between)
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"report.pdf"});
    }

    void sameNamesGetNumbersAndRunSideBySide()
    {
        QTemporaryDir folder;
        QFile existing(folder.filePath("report.pdf"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        DownloadHistoryService service;
        service.setFolder(folder.path());
        service.start(QString(), m_server->url("/report.pdf"));
        service.start(QString(), m_server->url("/report.pdf"));
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(service.state().cbegin(), service.state().cend(),
                                             [](const DownloadItem& item) { return item.finished; }),
                                 kTimeoutMs);
        QStringList names;
        for (const DownloadItem& item : service.state()) {
            QCOMPARE(item.state, DownloadState::completed);
            names << item.fileName;
        }
        names.sort();
        QCOMPARE(names, QStringList({"report (1).pdf", "report (2).pdf"}));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 3);
    }

    void serverNamesStayInsideTheFolder_data()
    {
        QTest::addColumn<QString>("disposition");
        QTest::addColumn<QString>("saved");
        QTest::newRow("utf-8") << "attachment; filename*=UTF-8''na%C3%AFve.txt" << "naïve.txt";
        QTest::newRow("climbing") << "attachment; filename=\"../../x\"" << "_.._x";
        QTest::newRow("escaped climbing") << "attachment; filename*=UTF-8''..%2F..%2Fx" << "_.._x";
        QTest::newRow("device") << "attachment; filename=\"nul\"" << "_nul";
    }

    void serverNamesStayInsideTheFolder()
    {
        QFETCH(QString, disposition);
        QFETCH(QString, saved);
        QTemporaryDir folder;
        DownloadHistoryService service;
        service.setFolder(folder.path());
        QUrl address = m_server->url("/named");
        address.setQuery(QStringLiteral("cd=") + QString::fromLatin1(QUrl::toPercentEncoding(disposition)));
        service.start("fallback.bin", address);
        QTRY_VERIFY_WITH_TIMEOUT(service.state().first().finished, kTimeoutMs);
        QCOMPARE(service.state().first().state, DownloadState::completed);
        QCOMPARE(service.state().first().fileName, saved);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{saved});
    }

    void unsizedBodyCompletesWithItsCount()
    {
        QTemporaryDir folder;
        DownloadHistoryService service;
        service.setFolder(folder.path());
        QList<qint64> totals;
        connect(&service, &DownloadHistoryService::stateChanged, this,
                [&] { totals << service.state().first().totalBytes; });
        service.start(QString(), m_server->url("/unsized"));
        QTRY_VERIFY_WITH_TIMEOUT(service.state().first().finished, kTimeoutMs);
        QCOMPARE(service.state().first().state, DownloadState::completed);
        QCOMPARE(service.state().first().totalBytes, 3000);
        totals.removeLast();
        QVERIFY(std::all_of(totals.cbegin(), totals.cend(), [](qint64 total) { return total == 0; }));
    }

    void badStatusFailsWithoutAFile()
    {
        QTemporaryDir folder;
        DownloadHistoryService service;
        service.setFolder(folder.path());
        service.start(QString(), m_server->url("/missing"));
        QTRY_VERIFY_WITH_TIMEOUT(service.state().first().finished, kTimeoutMs);
        QCOMPARE(service.state().first().state, DownloadState::failed);
        QCOMPARE(service.state().first().error, QString("Download failed (404)"));
        QVERIFY(service.state().first().path.isEmpty());
        QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    }

    void cancellingLeavesNoFile_data()
    {
        QTest::addColumn<bool>("afterFirstChunk");
        QTest::newRow("before the response") << false;
        QTest::newRow("while the next chunk is awaited") << true;
    }

    void cancellingLeavesNoFile()
    {
        QFETCH(bool, afterFirstChunk);
        m_release.close();
        QTemporaryDir folder;
        DownloadHistoryService service;
        service.setFolder(folder.path());
        const DownloadItem item = service.registerDownload(QString(), m_server->url("/held"));
        service.download(item);
        if (afterFirstChunk) {
            QTRY_VERIFY_WITH_TIMEOUT(itemById(service, item.id)->receivedBytes > 0, kTimeoutMs);
            QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 1); // the partial file
        }
        service.cancel(item.id);
        QTRY_VERIFY_WITH_TIMEOUT(itemById(service, item.id)->finished, kTimeoutMs);
        QCOMPARE(itemById(service, item.id)->state, DownloadState::cancelled);
        QVERIFY(itemById(service, item.id)->path.isEmpty());
        QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    }

    void clearFinishedKeepsRunningItems()
    {
        m_release.close();
        QTemporaryDir folder;
        DownloadHistoryService service;
        service.setFolder(folder.path());
        service.start(QString(), m_server->url("/missing"));
        service.start(QString(), m_server->url("/held"));
        QTRY_VERIFY_WITH_TIMEOUT(service.hasFinished(), kTimeoutMs);
        service.clearFinished();
        QCOMPARE(service.state().size(), 1);
        QCOMPARE(service.state().first().fileName, QString("held"));
        QVERIFY(!service.state().first().finished);
    }

    void requestsCarryWhatThePageWould()
    {
        QTemporaryDir folder;
        DownloadHistoryService service;
        service.setFolder(folder.path());
        service.setRequestDecorator([](QNetworkRequest& request) {
            request.setRawHeader("User-Agent", "PageAgent/1");
            request.setRawHeader("Cookie", "session=abc");
        });
        service.start(QString(), m_server->url("/echo"), QUrl("http://127.0.0.1/page#part"));
        QTRY_VERIFY_WITH_TIMEOUT(service.state().first().finished, kTimeoutMs);
        const auto requests = m_server->requests();
        const auto echo = std::find_if(requests.crbegin(), requests.crend(),
                                       [](const LocalHttpServer::Request& r) { return r.path == "/echo"; });
        QVERIFY(echo != requests.crend());
        QCOMPARE(echo->headers.value("user-agent"), QString("PageAgent/1"));
        QCOMPARE(echo->headers.value("cookie"), QString("session=abc"));
        QCOMPARE(echo->headers.value("referer"), QString("http://127.0.0.1/page"));
    }
};

QTEST_GUILESS_MAIN(TestDownloadHistory)
#include "test_download_history.moc"

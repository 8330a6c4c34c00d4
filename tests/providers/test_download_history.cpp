// The download service against a loopback server: names, progress, failures and cancellation,
// and what the files on disk end up as.
#include "core/errors.h"
#include "http_transfer/http_download.h"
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
                response.set_chunked_content_provider("application/octet-stream",
                                                      [](size_t offset, httplib::DataSink& sink) {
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
        QTest::newRow("plain") << "report.pdf"
                               << "report.pdf";
        QTest::newRow("refused characters") << "a:b?.txt"
                                            << "a_b_.txt";
        QTest::newRow("only spaces") << "   "
                                     << "download";
        QTest::newRow("empty") << ""
                               << "download";
        QTest::newRow("dot") << "."
                             << "download";
        QTest::newRow("dot dot") << ".."
                                 << "download";
        QTest::newRow("climbing with slashes") << "../../x"
                                               << "_.._x";
        QTest::newRow("climbing with backslashes") << "..\\x"
                                                   << "_x";
        QTest::newRow("leading and trailing dots and spaces") << " .hidden. "
                                                              << "hidden";
        QTest::newRow("newline and other controls") << "a\nb\tc\x7f.txt"
                                                    << "abc.txt";
        QTest::newRow("device") << "CON"
                                << "_CON";
        QTest::newRow("device with extension") << "CON.txt"
                                               << "_CON.txt";
        QTest::newRow("device in lower case") << "nul"
                                              << "_nul";
        QTest::newRow("numbered device") << "com1.log"
                                         << "_com1.log";
        QTest::newRow("superscript devices") << QString::fromUtf16(u"COM\u00b9") << QString::fromUtf16(u"_COM\u00b9");
        QTest::newRow("superscript device with extension")
            << QString::fromUtf16(u"lpt\u00b3.log") << QString::fromUtf16(u"_lpt\u00b3.log");
        QTest::newRow("console input") << "CONIN$"
                                       << "_CONIN$";
        QTest::newRow("console output with extension") << "conout$.txt"
                                                       << "_conout$.txt";
        QTest::newRow("not a console") << "conout.txt"
                                       << "conout.txt";
        QTest::newRow("not a device") << "console.txt"
                                      << "console.txt";
    }

    void namesAreSafeOnEveryPlatform()
    {
        QFETCH(QString, name);
        QFETCH(QString, safe);
        QCOMPARE(download_names::safe(name), safe);
    }

    // Every kind of white space, and names cut to what the file system takes with the longest part
    // file's suffix (".part.download", 14): 241 bytes of UTF-8 here, 241 UTF-16 units on Windows.
    void namesFitTheFileSystem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("safe");
        const auto perPlatform = [](const QString& utf8, const QString& utf16) {
#ifdef Q_OS_WIN
            Q_UNUSED(utf8);
            return utf16;
#else
            Q_UNUSED(utf16);
            return utf8;
#endif
        };
        const auto repeated = [](const QString& piece, int times) { return piece.repeated(times); };
        QTest::newRow("no-break spaces only") << QString(3, QChar(0xA0)) << "download";
        QTest::newRow("mixed Unicode spaces only") << QString::fromUtf16(u" 　   ") << "download";
        QTest::newRow("Unicode spaces around") << QString::fromUtf16(u"　report.pdf  ") << "report.pdf";
        QTest::newRow("124 Cyrillic letters")
            << repeated("ж", 124) + ".txt" << perPlatform(repeated("ж", 118) + ".txt", repeated("ж", 124) + ".txt");
        QTest::newRow("long ASCII keeps its extension") << QString(300, 'n') + ".pdf" << QString(237, 'n') + ".pdf";
        QTest::newRow("emoji are not split")
            << repeated("😀", 130) + ".png" << perPlatform(repeated("😀", 59) + ".png", repeated("😀", 118) + ".png");
        QTest::newRow("accents stay on their letters")
            << repeated("é", 150) + ".txt" << perPlatform(repeated("é", 79) + ".txt", repeated("é", 118) + ".txt");
        QTest::newRow("a long extension is cut with the name") << "a." + QString(300, 'x') << "a." + QString(239, 'x');
        QTest::newRow("the cut leaves no trailing space") << QString(236, 'n') + " x.txt" << QString(236, 'n') + ".txt";
        QTest::newRow("short enough stays whole") << repeated("ж", 100) + ".txt" << repeated("ж", 100) + ".txt";
    }

    void namesFitTheFileSystem()
    {
        QFETCH(QString, name);
        QFETCH(QString, safe);
        QCOMPARE(download_names::safe(name), safe);
        // The file system takes it, with the suffix the engine's part file has while it is written.
        QTemporaryDir folder;
        QFile part(folder.filePath(safe + ".part.download"));
        QVERIFY2(part.open(QIODevice::WriteOnly), qPrintable(part.errorString()));
    }

    void numberedNamesStillFit()
    {
        QTemporaryDir folder;
        const QString name = download_names::safe(QString(300, 'n') + ".pdf");
        QFile existing(folder.filePath(name));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        const QString numbered =
            download_names::unique(folder.path(), name, [](const QString& path) { return QFile::exists(path); });
        QCOMPARE(QFileInfo(numbered).fileName(), QString(233, 'n') + " (1).pdf");
        QFile part(numbered + ".part.download");
        QVERIFY2(part.open(QIODevice::WriteOnly), qPrintable(part.errorString()));
    }

    void partFilesLeftByAKilledRunAreGoneAtStart()
    {
        QTemporaryDir folder;
        const QStringList stale{"report.pdf.part", "video.mp4.part.download"};
        for (const QString& name : stale + QStringList{"kept.txt"}) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("left");
        }
        DownloadHistoryService service(folder.path());
        service.removeStaleParts();
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"kept.txt"});
        // One the start did not see does not hold its name either.
        QFile late(folder.filePath("late.bin.part"));
        QVERIFY(late.open(QIODevice::WriteOnly));
        late.close();
        const DownloadItem first =
            service.start(new HttpDownload(QString(), m_server->url("/report.pdf"), {}, {}, &service));
        const DownloadItem second =
            service.start(new HttpDownload("late.bin", m_server->url("/report.pdf"), {}, {}, &service));
        QCOMPARE(first.fileName, QString("report.pdf"));
        QCOMPARE(second.fileName, QString("late.bin"));
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(service.state().cbegin(), service.state().cend(),
                                             [](const DownloadItem& item) { return item.finished; }),
                                 kTimeoutMs);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList({"kept.txt", "late.bin", "report.pdf"}));
    }

    void namesFromTheAddress()
    {
        QCOMPARE(download_names::fromUrl(QUrl("http://h/files/report.pdf?x=1")), QString("report.pdf"));
        QCOMPARE(download_names::fromUrl(QUrl("http://h/files/")), QString("download"));
    }

    void savesTheFileAndReportsProgress()
    {
        QTemporaryDir folder;
        DownloadHistoryService service(folder.path());
        QSignalSpy changes(&service, &DownloadHistoryService::stateChanged);
        const DownloadItem item =
            service.start(new HttpDownload(QString(), m_server->url("/report.pdf"), {}, {}, &service));
        QCOMPARE(item.fileName, QString("report.pdf"));
        QCOMPARE(item.path, folder.filePath("report.pdf"));
        QCOMPARE(service.state().first().state, DownloadState::inProgress);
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
        DownloadHistoryService service(folder.path());
        service.start(new HttpDownload(QString(), m_server->url("/report.pdf"), {}, {}, &service));
        service.start(new HttpDownload(QString(), m_server->url("/report.pdf"), {}, {}, &service));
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

    void unsizedBodyCompletesWithItsCount()
    {
        QTemporaryDir folder;
        DownloadHistoryService service(folder.path());
        QList<qint64> totals;
        connect(&service, &DownloadHistoryService::stateChanged, this,
                [&] { totals << service.state().first().totalBytes; });
        service.start(new HttpDownload(QString(), m_server->url("/unsized"), {}, {}, &service));
        QTRY_VERIFY_WITH_TIMEOUT(service.state().first().finished, kTimeoutMs);
        QCOMPARE(service.state().first().state, DownloadState::completed);
        QCOMPARE(service.state().first().totalBytes, 3000);
        totals.removeLast();
        QVERIFY(std::all_of(totals.cbegin(), totals.cend(), [](qint64 total) { return total == 0; }));
    }

    void badStatusFailsWithoutAFile()
    {
        QTemporaryDir folder;
        DownloadHistoryService service(folder.path());
        service.start(new HttpDownload(QString(), m_server->url("/missing"), {}, {}, &service));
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
        DownloadHistoryService service(folder.path());
        const DownloadItem item = service.start(new HttpDownload(QString(), m_server->url("/held"), {}, {}, &service));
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
        DownloadHistoryService service(folder.path());
        service.start(new HttpDownload(QString(), m_server->url("/missing"), {}, {}, &service));
        service.start(new HttpDownload(QString(), m_server->url("/held"), {}, {}, &service));
        QTRY_VERIFY_WITH_TIMEOUT(service.hasFinished(), kTimeoutMs);
        service.clearFinished();
        QCOMPARE(service.state().size(), 1);
        QCOMPARE(service.state().first().fileName, QString("held"));
        QVERIFY(!service.state().first().finished);
    }
};

QTEST_GUILESS_MAIN(TestDownloadHistory)
#include "test_download_history.moc"

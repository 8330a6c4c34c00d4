// The media saver against a loopback server, writing into a temporary profile: generated names
// and extensions, the folders of each kind, error statuses, cancellation and what is left on
// disk, and a large video saved without holding it in memory.
#include "browser/media/media_download_service.h"
#include "core/clock.h"
#include "core/errors.h"
#include "support/held_body.h"
#include "support/local_http_server.h"
#include "support/temp_profile.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QtTest>
#include <httplib.h>

using namespace brindle;
using brindle::test::LocalHttpServer;

namespace {

// Holds no zero byte before its end: the route and the test both build their copy from the bare
// pointer, and a copy would stop at the first zero.
constexpr char kMediaBody[] = "\x89PNG\r\n a picture's bytes";
constexpr int kSaveTimeoutMs = 120000;
// The fixed answer of the clock during a test, so a generated name can be written down beforehand:
// br_img_%1.png becomes br_img_1765725000123.png.
constexpr qint64 kNow = 1'765'725'000'123;
constexpr qint64 kBigBytes = 200LL * 1024 * 1024;
// Upper bound for one block of the large video; 200 MiB takes 800 of them.
constexpr qint64 kBigBlock = 256 * 1024;
// In kB, as residentKb counts: 32768 allowed against the 204800 of the whole video, so a saver
// that kept the body in memory would go over more than six times.
constexpr qint64 kRssAllowanceKb = 32 * 1024;

// Every byte of the large video is known from its offset, so its content can be checked anywhere.
char bigByteAt(qint64 offset) { return char((offset / 4096 + offset) % 251); }

// Reads the process's resident memory from Linux's /proc. Without that file or its VmRSS line the
// answer is -1, which largeVideoIsStreamedToDisk refuses as a starting point.
qint64 residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    // An empty read marks the end, since a blank line would still carry its line break. atEnd() is
    // no help here, because files under /proc report a size of zero.
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:")) {
            // From "VmRSS:   51200 kB" this drops the six characters of the key, trims the padding
            // and takes the part before the space: 51200.
            return line.mid(6).trimmed().split(' ').first().toLongLong();
        }
    }
    return -1;
}

PageMediaItem mediaItem(PageMediaKind kind, const QUrl& url)
{
    PageMediaItem item;
    item.kind = kind;
    item.url = url.toString();
    return item;
}

// Every file under a folder, as paths relative to it.
QStringList filesUnder(const QString& folder)
{
    QStringList files;
    // Hidden files are listed too, so a leftover with a leading dot would show. Folders are not:
    // an empty save folder still gives an empty list, and so does a folder that does not exist.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files.append(QDir(folder).relativeFilePath(it.next()));
    }
    // The iterator promises no order, and the tests compare with fixed lists.
    files.sort();
    return files;
}

// How one save ended. With finished set, the result is a path, an error or a cancellation; with
// finished unset, error holds awaitSave's own time-out text.
struct SaveOutcome {
    bool finished = false;
    QString path;
    QString error; // the failure's message; empty after a save
    bool cancelled = false;
};

// Turns the ways a save can end into fields of outcome, so that no exception leaves this coroutine
// and awaitSave can go on in every case. The task is taken by value and lives in the coroutine's
// frame while it is awaited.
QCoro::Task<> collectOutcome(QCoro::Task<QString> save, std::shared_ptr<SaveOutcome> outcome, QEventLoop& loop)
{
    try {
        outcome->path = co_await save;
    } catch (const DownloadCancelled&) {
        // Caught ahead of the general handler so that a cancellation sets its own flag and leaves
        // error empty; the tests tell the two apart by this.
        outcome->cancelled = true;
    } catch (const std::exception& error) {
        outcome->error = failureText(error);
    }
    // Reached after success, failure and cancellation alike. It is set before quit() because
    // awaitSave reads it as soon as the loop returns.
    outcome->finished = true;
    loop.quit();
}

// Runs the event loop until the save ends either way (QCoro::waitFor never returns from a task
// that throws).
SaveOutcome awaitSave(QCoro::Task<QString> save)
{
    const auto outcome = std::make_shared<SaveOutcome>();
    QEventLoop loop;
    // QCoro tasks start at once, so this call runs until the save first has to wait; the coroutine
    // then carries on without its returned task being kept.
    collectOutcome(std::move(save), outcome, loop);
    // A save that ended inside the call above has already called quit(), which does nothing to a
    // loop that is not running. Entering exec() then would wait for the whole time-out.
    if (!outcome->finished) {
        // The loop is the timer's context object, so the timer is dropped with it when the save
        // ends early.
        QTimer::singleShot(kSaveTimeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (!outcome->finished) {
        // The values follow the order of SaveOutcome's fields. The time-out is given as an error
        // text, so tests that expect an empty error fail with the reason shown.
        return {false, {}, QStringLiteral("the save did not end"), false};
    }
    return *outcome;
}

// A file that cannot be opened reads as empty, which then differs from the expected non-empty
// body.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// One server, started in initTestCase, answers the whole class, while init and cleanup give each
// test and each data row a new profile and the fixed clock. Savers built without arguments are
// expected to write inside that profile, which is why tests can list the profile to find what a
// save left behind.
class TestMediaDownloadService : public QObject {
    Q_OBJECT

    // Holds /held after its first chunk until the test lets it go; outlives the server.
    test::ReleaseGate m_held;
    std::unique_ptr<LocalHttpServer> m_server;
    std::unique_ptr<test::TempProfile> m_profile;

    // Where a saver built without arguments is expected to put images. The subfolder's name
    // differs from the one for videos, and foldersFallBack shows that it applies only below a
    // pictures folder.
    QString picturesFolder() const { return m_profile->path() + QStringLiteral("/Pictures/Vesk Browser Images"); }
    QString videosFolder() const { return m_profile->path() + QStringLiteral("/Downloads/BrindleBrowser"); }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<LocalHttpServer>([this](httplib::Server& routes) {
            // /media/...?type=T: the same picture under any address, with T as its content type.
            routes.Get(R"(/media/.*)", [](const httplib::Request& request, httplib::Response& response) {
                // The body is assigned directly because set_content would demand a type. Without
                // ?type= the route names none, which the rows for the default extension rely on.
                response.body = kMediaBody;
                if (request.has_param("type")) {
                    response.set_header("Content-Type", request.get_param_value("type"));
                }
            });
            routes.Get(R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
                // The status comes from the address: /status/404 answers 404. The pattern lets
                // digits only through to stoi.
                response.status = std::stoi(request.matches[1]);
                response.set_content("no picture here", "text/plain");
            });
            routes.Get("/held.mp4", [this](const httplib::Request&, httplib::Response& response) {
                test::serveHeldBody(response, m_held, "video/mp4");
            });
            // Declares more than it sends, then drops the connection.
            routes.Get("/broken.jpg", [](const httplib::Request&, httplib::Response& response) {
                // The length promised is 300000 bytes. The call at offset 0 sends 100000, and the
                // next one, at offset 100000, returns false, which makes httplib end the
                // connection with two thirds missing.
                response.set_content_provider(300000, "image/jpeg", [](size_t offset, size_t, httplib::DataSink& sink) {
                    if (offset > 0) {
                        return false;
                    }
                    const std::string chunk(100000, 'b');
                    return sink.write(chunk.data(), chunk.size());
                });
            });
            routes.Get("/unsized.webm", [](const httplib::Request&, httplib::Response& response) {
                // A chunked answer carries no Content-Length, so the client cannot know the total.
                // Offsets 0, 100000 and 200000 send a chunk each; at 300000 done() ends the body
                // properly.
                response.set_chunked_content_provider("video/webm", [](size_t offset, httplib::DataSink& sink) {
                    if (offset >= 300000) {
                        sink.done();
                        return true;
                    }
                    const std::string chunk(100000, 'u');
                    return sink.write(chunk.data(), chunk.size());
                });
            });
            // 200 MiB made block by block as the client reads; the server never holds it whole.
            routes.Get("/big.mp4", [](const httplib::Request&, httplib::Response& response) {
                response.set_content_provider(kBigBytes, "video/mp4",
                                              [](size_t offset, size_t length, httplib::DataSink& sink) {
                                                  // length is what remains of the declared size, so
                                                  // the smaller of the two keeps the last block from
                                                  // running past it.
                                                  std::string block(std::min<size_t>(length, kBigBlock), '\0');
                                                  for (size_t i = 0; i < block.size(); ++i) {
                                                      block[i] = bigByteAt(qint64(offset + i));
                                                  }
                                                  return sink.write(block.data(), block.size());
                                              });
            });
        });
    }

    void init()
    {
        // Closed before each test, since cleanup left it open after the previous one.
        m_held.close();
        m_profile = std::make_unique<test::TempProfile>();
        Clock::set([] { return kNow; });
    }

    void cleanup()
    {
        // Runs after a failed test too: a cancellation test that stopped early would otherwise
        // leave the server waiting on /held.mp4 with nobody to let it go.
        m_held.open();
        Clock::reset();
        m_profile.reset();
    }

    // savedAs is the expected name with %1 where the clock's value goes. Together the rows give
    // the order of choice: a listed extension at the end of the path, then the content type, then
    // jpg for an image and mp4 for a video.
    void namesAndExtensions_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<PageMediaKind>("kind");
        QTest::addColumn<QString>("savedAs");
        const auto image = PageMediaKind::image;
        const auto video = PageMediaKind::video;
        // The extension is lowered and the query ignored: Photo.JPEG?size=l gives jpeg, not jpg.
        QTest::newRow("upper-case extension and a query") << "/media/Photo.JPEG?size=l" << image << "br_img_%1.jpeg";
        QTest::newRow("the address's extension wins") << "/media/clip.webm?type=image/png" << video << "br_vid_%1.webm";
        QTest::newRow("every listed extension") << "/media/a.avif" << image << "br_img_%1.avif";
        QTest::newRow("png by type") << "/media/pic?type=image/png" << image << "br_img_%1.png";
        QTest::newRow("jpeg type") << "/media/pic?type=image/pjpeg" << image << "br_img_%1.jpg";
        // The prefix follows the item's kind and the extension follows the type, so an image may
        // be saved as .webm.
        QTest::newRow("webm type for an image") << "/media/pic?type=video/webm" << image << "br_img_%1.webm";
        QTest::newRow("type compared as received") << "/media/pic?type=image/GIF" << image << "br_img_%1.jpg";
        // %2B stands for the plus sign; a bare + in a query would be decoded as a space and
        // another type would be sent.
        QTest::newRow("svg falls through") << "/media/pic?type=image/svg%2Bxml" << image << "br_img_%1.jpg";
        QTest::newRow("video without anything") << "/media/clip" << video << "br_vid_%1.mp4";
        QTest::newRow("extension only at the end") << "/media/a.png/view" << image << "br_img_%1.jpg";
        // Decoded, this path reads ../../x.sh. Neither its slashes nor its .sh may reach the name,
        // so the extension comes from the type.
        QTest::newRow("no separator from the address")
            << "/media/..%2F..%2Fx.sh?type=image/gif" << image << "br_img_%1.gif";
    }

    // The name is generated from the clock; of the address only a listed extension is used.
    void namesAndExtensions()
    {
        QFETCH(QString, path);
        QFETCH(PageMediaKind, kind);
        QFETCH(QString, savedAs);
        MediaDownloadService saver;
        const QString folder = kind == PageMediaKind::image ? picturesFolder() : videosFolder();
        // The three empty arguments are the progress callback, the referring page and the
        // cancellation test; this save does without them.
        const SaveOutcome outcome = awaitSave(saver.download(mediaItem(kind, m_server->url(path)), {}, {}, {}));
        QCOMPARE(outcome.error, QString());
        const QString saved = outcome.path;
        QCOMPARE(saved, QDir(folder).filePath(savedAs.arg(kNow)));
        // The picture must be the only file in the whole profile, which also proves that no part
        // file stays beside it.
        QCOMPARE(filesUnder(m_profile->path()), QStringList{QDir(m_profile->path()).relativeFilePath(saved)});
        QCOMPARE(fileBytes(saved), QByteArray(kMediaBody));
    }

    // The two saves use addresses of their own because the server's list of requests is shared by
    // all the tests; their headers are then found by path.
    void sendsUserAgentAndReferer()
    {
        MediaDownloadService saver;
        awaitSave(saver.download(mediaItem(PageMediaKind::image, m_server->url("/media/with-referer.png")), {},
                                 QStringLiteral("http://pages.example/gallery?id=4"), {}));
        awaitSave(
            saver.download(mediaItem(PageMediaKind::image, m_server->url("/media/without-referer.png")), {}, {}, {}));
        QMap<QString, QMap<QString, QString>> headersByPath;
        for (const LocalHttpServer::Request& request : m_server->requests()) {
            headersByPath.insert(request.path, request.headers);
        }
        const QMap<QString, QString> with = headersByPath.value("/media/with-referer.png");
        QCOMPARE(with.value("referer"), QString("http://pages.example/gallery?id=4"));
        QVERIFY2(with.value("user-agent").startsWith("Mozilla/5.0 (Windows NT 10.0; Win64; x64)"),
                 qPrintable(with.value("user-agent")));
        QVERIFY(!with.contains("cookie"));
        QVERIFY(!headersByPath.value("/media/without-referer.png").contains("referer"));
    }

    // A false flag makes that folder's lookup answer an empty string. Images go from pictures to
    // downloads to documents, videos from downloads to documents.
    void foldersFallBack_data()
    {
        QTest::addColumn<bool>("hasPictures");
        QTest::addColumn<bool>("hasDownloads");
        QTest::addColumn<PageMediaKind>("kind");
        QTest::addColumn<QString>("folder");
        QTest::newRow("image") << true << true << PageMediaKind::image << "pictures/Vesk Browser Images";
        QTest::newRow("image without pictures") << false << true << PageMediaKind::image << "downloads/BrindleBrowser";
        QTest::newRow("video") << true << true << PageMediaKind::video << "downloads/BrindleBrowser";
        QTest::newRow("video without downloads") << true << false << PageMediaKind::video << "documents/BrindleBrowser";
        QTest::newRow("image without either") << false << false << PageMediaKind::image << "documents/BrindleBrowser";
    }

    void foldersFallBack()
    {
        QFETCH(bool, hasPictures);
        QFETCH(bool, hasDownloads);
        QFETCH(PageMediaKind, kind);
        QFETCH(QString, folder);
        const QString root = m_profile->path();
        MediaSaveFolders folders{[=] { return hasPictures ? root + "/pictures" : QString(); },
                                 [=] { return hasDownloads ? root + "/downloads" : QString(); },
                                 [=] { return root + "/documents"; }};
        MediaDownloadService saver(std::move(folders), nullptr);
        const SaveOutcome saved = awaitSave(saver.download(mediaItem(kind, m_server->url("/media/x")), {}, {}, {}));
        QCOMPARE(saved.error, QString());
        QCOMPARE(QFileInfo(saved.path).absolutePath(), QDir(root).filePath(folder));
        QVERIFY(QFile::exists(saved.path));
    }

    // A pictures folder that was not found is looked up again on the next image; one that was
    // found is kept for the life of the saver. (The first answer goes to the saver's start,
    // which looks for leftovers to clear and keeps nothing.)
    void picturesFolderIsKeptOnceFound()
    {
        const QString root = m_profile->path();
        // Taken from the front, one per lookup: the constructor gets /start, the first
        // imageSaveDir() the empty answer and so the downloads folder, the second /first. The last
        // entry stays unused; a needless extra lookup would take it and show as a wrong path.
        QStringList answers{root + "/start", QString(), root + "/first", root + "/second"};
        MediaDownloadService saver(
            MediaSaveFolders{[&answers] { return answers.takeFirst(); }, [=] { return root + "/downloads"; }, {}},
            nullptr);
        QCOMPARE(saver.imageSaveDir(), root + "/downloads/BrindleBrowser");
        QCOMPARE(saver.imageSaveDir(), root + "/first/Vesk Browser Images");
        QCOMPARE(saver.imageSaveDir(), root + "/first/Vesk Browser Images");
        // imageSaveDir() also creates the folder it names.
        QVERIFY(QFileInfo(root + "/first/Vesk Browser Images").isDir());
    }

    // A killed run leaves its part files; the next saver clears them from the images folder
    // and keeps every saved picture and every file of the user's own.
    void leftoverPartsAreClearedFromTheImagesFolder()
    {
        const QString images = m_profile->path() + "/pictures/Vesk Browser Images";
        QVERIFY(QDir().mkpath(images));
        // What marks a leftover is the ending, .part or .part.download. In holiday.part.jpg the
        // same letters stand in the middle, so it must survive.
        const QStringList leftovers{"br_img_1.jpg.part", "br_img_2.png.part.download"};
        const QStringList kept{"br_img_3.png", "holiday.part.jpg"};
        for (const QString& name : leftovers + kept) {
            QFile file(images + "/" + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("x");
        }
        const QString root = m_profile->path();
        // Building the saver is enough: the folder is listed right afterwards, so the clearing has
        // to be over when the constructor returns.
        MediaDownloadService saver(
            MediaSaveFolders{[=] { return root + "/pictures"; }, [=] { return root + "/downloads"; }, {}}, nullptr);
        QCOMPARE(QDir(images).entryList(QDir::Files, QDir::Name), kept);
    }

    void errorStatusesFailWithTheirCode_data()
    {
        QTest::addColumn<int>("status");
        // Below 400, so a test for client and server errors alone would take it for a success.
        QTest::newRow("not modified") << 304;
        QTest::newRow("not found") << 404;
    }

    void errorStatusesFailWithTheirCode()
    {
        QFETCH(int, status);
        MediaDownloadService saver;
        const PageMediaItem item =
            mediaItem(PageMediaKind::image, m_server->url(QStringLiteral("/status/%1").arg(status)));
        QCOMPARE(awaitSave(saver.download(item, {}, {}, {})).error, QStringLiteral("Download failed (%1)").arg(status));
        QCOMPARE(filesUnder(m_profile->path()), QStringList());
    }

    // The cancellation test is asked for every chunk; the partial file goes with the save.
    void cancelledSaveLeavesNoFile()
    {
        MediaDownloadService saver;
        bool cancelled = false;
        qint64 progressCalls = 0;
        // The save has started but is not awaited yet; the waiting check below keeps the event
        // loop turning, which lets it move on.
        auto save = saver.download(
            mediaItem(PageMediaKind::video, m_server->url("/held.mp4")), [&](double) { ++progressCalls; }, {},
            [&] { return cancelled; });
        const QString part = QStringLiteral("br_vid_%1.mp4.part").arg(kNow);
        // Waits until the first chunk is on disk in full. The gate holds back the rest, so the
        // save is certainly midway.
        QTRY_COMPARE(QFileInfo(videosFolder() + "/" + part).size(), qint64(test::kHeldChunkBytes));
        QCOMPARE(filesUnder(m_profile->path()), QStringList{"Downloads/BrindleBrowser/" + part});
        const qint64 callsBeforeCancel = progressCalls;
        // The flag must be set before the gate opens, or the next chunk could be accepted and
        // reported first.
        cancelled = true;
        m_held.open();
        QVERIFY(awaitSave(std::move(save)).cancelled);
        // No progress after the cancellation: the save asks whether to stop before it reports the
        // chunk.
        QCOMPARE(progressCalls, callsBeforeCancel);
        QCOMPARE(filesUnder(m_profile->path()), QStringList());
    }

    void brokenTransferLeavesNoFile()
    {
        MediaDownloadService saver;
        const SaveOutcome broken =
            awaitSave(saver.download(mediaItem(PageMediaKind::image, m_server->url("/broken.jpg")), {}, {}, {}));
        // finished is checked as well because a time-out in awaitSave also fills in an error.
        QVERIFY(broken.finished && !broken.error.isEmpty());
        QCOMPARE(filesUnder(m_profile->path()), QStringList());
    }

    void withoutLengthNoProgressIsReported()
    {
        MediaDownloadService saver;
        QList<double> reported;
        const SaveOutcome saved =
            awaitSave(saver.download(mediaItem(PageMediaKind::video, m_server->url("/unsized.webm")),
                                     [&](double fraction) { reported.append(fraction); }, {}, {}));
        QCOMPARE(reported, QList<double>());
        QCOMPARE(QFileInfo(saved.path).size(), 300000);
    }

    // The body goes to disk chunk by chunk: the process's resident memory, read at every chunk,
    // stays near where it started although the video is far larger than the allowance.
    void largeVideoIsStreamedToDisk()
    {
        MediaDownloadService saver;
        const qint64 startKb = residentKb();
        // A failed reading of -1 would turn the later growth check into nonsense, so the test
        // stops here.
        QVERIFY(startKb > 0);
        qint64 peakKb = startKb;
        double lastFraction = 0;
        const SaveOutcome saved = awaitSave(saver.download(mediaItem(PageMediaKind::video, m_server->url("/big.mp4")),
                                                           [&](double fraction) {
                                                               lastFraction = fraction;
                                                               // Memory is sampled from the progress callback,
                                                               // which is called because /big.mp4 declares its
                                                               // length; withoutLengthNoProgressIsReported shows
                                                               // the other case.
                                                               peakKb = std::max(peakKb, residentKb());
                                                           },
                                                           {}, {}));
        QCOMPARE(lastFraction, 1.0);
#ifndef __SANITIZE_ADDRESS__
        // AddressSanitizer keeps freed blocks in quarantine and maps shadow memory, so under it the
        // resident size says nothing about what the saver holds; the rest of the test still runs.
        QVERIFY2(peakKb - startKb <= kRssAllowanceKb,
                 qPrintable(QStringLiteral("resident memory grew by %1 kB").arg(peakKb - startKb)));
#endif
        QCOMPARE(saved.error, QString());
        QFile file(saved.path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.size(), kBigBytes);
        // The start, the last 4096 bytes and a place off the 4096 grid: 209715200 / 3 + 17 is
        // 69905083, 2747 bytes into its block, so that read crosses into the next one.
        for (const qint64 offset : {qint64(0), kBigBytes / 3 + 17, kBigBytes - 4096}) {
            QVERIFY(file.seek(offset));
            const QByteArray block = file.read(4096);
            QByteArray expected(block.size(), '\0');
            for (qsizetype i = 0; i < block.size(); ++i) {
                // The pattern shifts with each 4096 bytes: offset 0 gives 0 and offset 4096 gives
                // (1 + 4096) % 251 = 81, so bytes written in the wrong place are noticed.
                expected[i] = bigByteAt(offset + i);
            }
            QCOMPARE(block, expected);
        }
    }
};

// Needs an event loop but no display, so a core application is enough.
QTEST_GUILESS_MAIN(TestMediaDownloadService)
#include "test_media_download_service.moc"

// One page download carried by the web engine into the download service, as the browser makes it,
// for download_bench.py: a page loads URL, the engine's transfer of it is handed to the service,
// which saves it into FOLDER. Prints "download <bytes> <ms> <idle KiB> <peak KiB> <updates>": the
// process's resident memory with the engine started, before the download, and its peak during the
// whole run (Linux /proc), and how many times the service published the download's state, so that
// work per received chunk would show.
#include "browser/web_engine_download.h"
#include "providers/download_history_service.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <cstdio>

using namespace brindle;

namespace {

// A "VmRSS:" or "VmHWM:" line of /proc/self/status, in KiB.
qint64 statusKiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field)) {
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong();
        }
    }
    return -1;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: download_bench URL FOLDER\n");
        return 2;
    }
    DownloadHistoryService service(arguments.at(2));
    QWebEngineProfile profile; // off the record, as a test's
    QWebEnginePage page(&profile);
    QObject::connect(
        &profile, &QWebEngineProfile::downloadRequested, &service,
        [&service](QWebEngineDownloadRequest* request) { service.start(new WebEngineDownload(request, &service)); });
    // The engine's own start is not the download's cost.
    QEventLoop started;
    QObject::connect(&page, &QWebEnginePage::loadFinished, &started, &QEventLoop::quit);
    page.setHtml(QStringLiteral("<p>bench</p>"));
    started.exec();
    const qint64 idle = statusKiB("VmRSS:");
    QElapsedTimer timer;
    int updates = 0;
    QObject::connect(&service, &DownloadHistoryService::stateChanged, &app, [&] {
        ++updates;
        const DownloadItem& item = service.state().first();
        if (!item.finished) {
            return;
        }
        const qint64 ms = timer.elapsed();
        if (item.state != DownloadState::completed) {
            std::fprintf(stderr, "download failed: %s\n", qPrintable(item.error));
            QCoreApplication::exit(1);
            return;
        }
        std::printf("download %lld %lld %lld %lld %d\n", item.receivedBytes, ms, idle, statusKiB("VmHWM:"), updates);
        QCoreApplication::exit(0);
    });
    timer.start();
    page.load(QUrl(arguments.at(1)));
    return QCoreApplication::exec();
}

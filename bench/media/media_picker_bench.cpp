// The media finder on a page with 2,000 pictures, on a real page in the real picker: how long the
// extraction script and the decoding of its answer take, and how long after that answer the
// picker's first frame with its grid comes; both against the page's own load time.
//
// Usage: media_picker_bench [RUNS]. Prints one JSON object for media_picker_bench.py.

#include "browser/page_host.h"
#include "shell/page_media_state.h"
#include "shell/panel_test_window.h"
#include "support/local_http_server.h"
#include "support/page_host_wiring.h"
#include "support/web_page.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngineExtensionPlugin>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <httplib.h>

Q_IMPORT_QML_PLUGIN(BrindlePlugin)

using namespace brindle;

namespace {

constexpr int kPictures = 2000;

// 2,000 pictures of assorted sizes, each its own address, every tenth behind a same-host link.
std::string galleryPage()
{
    std::string html = "<!doctype html><title>Gallery</title><body>";
    for (int i = 0; i < kPictures; ++i) {
        const int width = 200 + (i * 37) % 1800;
        const int height = 150 + (i * 53) % 1200;
        const std::string image = "<img src='/p/" + std::to_string(i) + ".png' width='" + std::to_string(width) +
                                  "' height='" + std::to_string(height) + "' alt='picture " + std::to_string(i) + "'>";
        html += i % 10 == 0 ? "<a href='/page/" + std::to_string(i) + "'>" + image + "</a>" : image;
    }
    return html + "</body>";
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

QJsonArray numbers(const QList<double>& values)
{
    QJsonArray array;
    for (double value : values) {
        array.append(value);
    }
    return array;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    const std::string page = galleryPage();
    test::LocalHttpServer server([&page](httplib::Server& routes) {
        routes.Get("/gallery", [&page](const httplib::Request&, httplib::Response& response) {
            response.set_content(page, "text/html");
        });
        // The pictures themselves are not what is measured: empty answers keep the page's load
        // about the page.
        routes.Get(R"(/p/\d+\.png)",
                   [](const httplib::Request&, httplib::Response& response) { response.status = 204; });
    });

    test::PanelTestWindow panels;
    PageHost host;
    test::WebPage web;
    test::answerScriptsFrom(web.page(), host);
    host.attachView();

    QList<double> loadMs;
    QList<double> extractMs;
    QList<double> frameMs;
    qsizetype found = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        if (!web.load(server.url(QStringLiteral("/gallery")), 120000)) {
            std::fprintf(stderr, "media_picker_bench: the page did not load\n");
            return 1;
        }
        loadMs << clock.nsecsElapsed() / 1e6;

        clock.restart();
        bool answered = false;
        host.pictures()->extractPageMedia([&](const PageMedia& media, const QString&) {
            found = media.images.size();
            answered = true;
        });
        while (!answered) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        extractMs << clock.nsecsElapsed() / 1e6;

        // The picker as the shell opens it: it searches the page itself; the clock runs from
        // its list's arrival to the first frame that shows the grid.
        QQuickWindow* window = panels.show(R"(
import QtQuick
import Brindle
Window {
    width: 1280
    height: 800
    MediaPickerScreen { objectName: "picker"; anchors.fill: parent; host: null; images: true; pageUrl: "" }
}
)");
        auto* picker = panels.find<QObject>(QStringLiteral("picker"));
        auto* state = picker ? picker->property("picker").value<PageMediaState*>() : nullptr;
        if (!state) {
            std::fprintf(stderr, "media_picker_bench: the picker did not load\n");
            return 1;
        }
        QEventLoop shown;
        QElapsedTimer sinceList;
        QObject::connect(state, &PageMediaState::itemsChanged, &shown, [&] {
            if (!state->extracting() && state->pageItemCount() > 0) {
                sinceList.start();
            }
        });
        QObject::connect(window, &QQuickWindow::frameSwapped, &shown, [&] {
            if (sinceList.isValid()) {
                shown.quit();
            }
        });
        state->extractFrom(&host, true, QString());
        QTimer::singleShot(60000, &shown, &QEventLoop::quit);
        shown.exec();
        if (!sinceList.isValid()) {
            std::fprintf(stderr, "media_picker_bench: no grid within a minute\n");
            return 1;
        }
        frameMs << sinceList.nsecsElapsed() / 1e6;
    }

    const QJsonObject result{{QStringLiteral("pictures"), kPictures},
                             {QStringLiteral("found"), found},
                             {QStringLiteral("load_ms"), numbers(loadMs)},
                             {QStringLiteral("extract_ms"), numbers(extractMs)},
                             {QStringLiteral("frame_ms"), numbers(frameMs)},
                             {QStringLiteral("load_median_ms"), median(loadMs)},
                             {QStringLiteral("extract_median_ms"), median(extractMs)},
                             {QStringLiteral("frame_median_ms"), median(frameMs)}};
    std::printf("%s\n", QJsonDocument(result).toJson(QJsonDocument::Compact).constData());
    return 0;
}

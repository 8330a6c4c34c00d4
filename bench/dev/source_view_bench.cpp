// Opening the developer panel's Source tab on a large page, in the real pane on a real page:
// the time from asking for the listing to the first frame that shows lines of it (and how much of
// it the engine took to hand over the markup those lines came from), then on to the whole listing
// in, against prettyPrintHtml alone on the same markup, and the longest the event loop went
// without running a timer meanwhile (a stall the user would feel as a frozen window).
//
// Usage: source_view_bench PAGE.html [RUNS]. Prints one JSON object for source_view_bench.py.

#include "browser/page_host.h"
#include "dev/html_pretty_print.h"
#include "shell/developer_panel.h"
#include "shell/panel_test_window.h"
#include "support/web_page.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngineExtensionPlugin>
#include <QTimer>
#include <QWebEnginePage>
#include <algorithm>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(BrindlePlugin)

using namespace brindle;

namespace {

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

// The longest gap between two ticks of a fast timer while it runs.
class StallMeter : public QObject {
public:
    StallMeter()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(2);
        connect(&m_timer, &QTimer::timeout, this, [this] { m_longest = std::max(m_longest, m_sinceTick.restart()); });
    }
    void start()
    {
        m_longest = 0;
        m_sinceTick.start();
        m_timer.start();
    }
    qint64 stop()
    {
        m_timer.stop();
        return std::max(m_longest, m_sinceTick.elapsed());
    }

private:
    QTimer m_timer;
    QElapsedTimer m_sinceTick;
    qint64 m_longest = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: source_view_bench PAGE.html [RUNS]\n");
        return 2;
    }
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

    test::WebPage web;
    if (!web.load(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])), 120000)) {
        std::fprintf(stderr, "source_view_bench: the page did not load\n");
        return 1;
    }
    PageHost host;
    QWebEnginePage* page = &web.page();
    // When the engine handed over its last answer: in a run of the benchmark, the markup the first
    // lines shown came from.
    QElapsedTimer sinceStart;
    sinceStart.start();
    qint64 answeredAtNs = 0;
    QObject::connect(
        host.scripts(), &PageScripts::scriptRequested, page, [&](const QString& source, int worldId, int ticket) {
            page->runJavaScript(source, static_cast<quint32>(worldId), [&, ticket](const QVariant& result) {
                answeredAtNs = sinceStart.nsecsElapsed();
                host.scripts()->scriptFinished(ticket, result);
            });
        });
    host.attachView();

    test::PanelTestWindow panels;
    QQuickWindow* window = panels.show(R"(
import QtQuick
import Brindle
Window {
    width: 1280
    height: 800
    SourcePane { objectName: "pane"; anchors.fill: parent; panel: DeveloperPanel { objectName: "panel" } }
}
)");
    auto* panel = panels.find<DeveloperPanel>(QStringLiteral("panel"));
    if (!window || !panel) {
        std::fprintf(stderr, "source_view_bench: the pane did not load\n");
        return 1;
    }
    panel->setHost(&host);

    QList<double> shownMs;
    QList<double> completeMs;
    QList<double> fetchMs;
    QList<double> stallMs;
    StallMeter stalls;
    for (int run = 0; run < runs; ++run) {
        QEventLoop shown;
        bool listed = false;
        const auto onListing =
            QObject::connect(panel->source(), &SourceListing::listingChanged, [&] { listed = true; });
        const auto onFrame = QObject::connect(window, &QQuickWindow::frameSwapped, &shown, [&] {
            if (listed) {
                shown.quit();
            }
        });
        QElapsedTimer clock;
        stalls.start();
        clock.start();
        const qint64 askedAtNs = sinceStart.nsecsElapsed();
        panel->loadSource();
        QTimer::singleShot(120000, &shown, &QEventLoop::quit);
        shown.exec();
        shownMs << clock.nsecsElapsed() / 1e6;
        fetchMs << (answeredAtNs - askedAtNs) / 1e6;
        QObject::disconnect(onListing);
        QObject::disconnect(onFrame);
        // The busy bar stays until the whole listing is in; the next run starts after it.
        QEventLoop complete;
        const auto onIdle = QObject::connect(panel, &DeveloperPanel::busyChanged, &complete, [&] {
            if (!panel->busy()) {
                complete.quit();
            }
        });
        if (panel->busy()) {
            QTimer::singleShot(120000, &complete, &QEventLoop::quit);
            complete.exec();
        }
        QObject::disconnect(onIdle);
        completeMs << clock.nsecsElapsed() / 1e6;
        stallMs << double(stalls.stop());
        if (!listed || panel->busy() || !panel->source()->complete()) {
            std::fprintf(stderr, "source_view_bench: no listing within two minutes\n");
            return 1;
        }
    }

    // The same markup as the pane got, pretty-printed alone.
    QString html;
    bool answered = false;
    host.developer()->getPageHtml([&](const QString& text) {
        html = text;
        answered = true;
    });
    while (!answered) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QList<double> prettyMs;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        const QString listing = prettyPrintHtml(html);
        prettyMs << clock.nsecsElapsed() / 1e6;
        if (listing.isEmpty()) {
            return 1;
        }
    }

    const QJsonObject result{
        {QStringLiteral("html_chars"), html.size()},
        {QStringLiteral("lines"), panel->source()->count()},
        {QStringLiteral("shown_ms"), QJsonArray::fromVariantList(QVariantList(shownMs.begin(), shownMs.end()))},
        {QStringLiteral("complete_ms"),
         QJsonArray::fromVariantList(QVariantList(completeMs.begin(), completeMs.end()))},
        {QStringLiteral("fetch_ms"), QJsonArray::fromVariantList(QVariantList(fetchMs.begin(), fetchMs.end()))},
        {QStringLiteral("pretty_ms"), QJsonArray::fromVariantList(QVariantList(prettyMs.begin(), prettyMs.end()))},
        {QStringLiteral("stall_ms"), QJsonArray::fromVariantList(QVariantList(stallMs.begin(), stallMs.end()))},
        {QStringLiteral("shown_median_ms"), median(shownMs)},
        {QStringLiteral("complete_median_ms"), median(completeMs)},
        {QStringLiteral("pretty_median_ms"), median(prettyMs)},
        {QStringLiteral("stall_max_ms"), *std::max_element(stallMs.begin(), stallMs.end())}};
    std::printf("%s\n", QJsonDocument(result).toJson(QJsonDocument::Compact).constData());
    return 0;
}

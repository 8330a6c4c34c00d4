// Tabs that keep their pages, in the whole browser on a temporary profile against loopback pages.
//
//   tab_pages_bench switch [SWITCHES]
//     Two tabs on the same heavy page, switched to and fro with Ctrl+Tab: the time from the key
//     press to the first frame the window swaps once the shell shows the other tab's page
//     complete, with the default pool of live pages (the hidden page rests frozen and is thawed)
//     against one live page (the hidden page is released and loads again when shown), both in
//     this one process; and the longest the event loop went without turning during a switch.
//   tab_pages_bench memory TABS
//     TABS tabs, each opened and its page loaded once (the last one stays active), then the
//     proportional set size (PSS) of this process and every web engine process below it.
//
// Prints "result: NAME VALUE" lines for tab_pages_bench.py; a failed step prints why on stderr
// and exits with status 1.

#include "running_browser.h"
#include "shell/shell_controller.h"
#include "support/event_loop_gaps.h"
#include "support/html_route.h"
#include "support/local_http_server.h"
#include "support/temp_profile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QQmlEngineExtensionPlugin>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <httplib.h>
#include <memory>
#include <string>

Q_IMPORT_QML_PLUGIN(BrindlePlugin)

using namespace brindle;

namespace {

constexpr int kStepTimeoutMs = 60000;
// After the last load: the engine's helpers finish their start and their first garbage collection.
constexpr int kMemorySettleMs = 4000;

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "tab_pages_bench: %s\n", what);
    std::exit(1);
}

// A long news-like page: styled articles with headings, paragraphs, a figure drawn in CSS and a
// table each, about 700 KB of markup and some 30,000 elements to lay out.
std::string heavyPage()
{
    std::string html = "<!doctype html><meta charset='utf-8'><title>Heavy page</title><style>"
                       "body{font:16px/1.5 sans-serif;margin:0 auto;max-width:960px}"
                       "article{display:grid;grid-template-columns:1fr 240px;gap:12px;border-bottom:1px solid #ccc}"
                       ".fig{height:120px;border-radius:12px;background:linear-gradient(135deg,#c9a227,#345)}"
                       "td{border:1px solid #ddd;padding:2px 6px}</style>";
    for (int article = 0; article < 400; ++article) {
        html += "<article><div><h2>Article " + std::to_string(article) + "</h2>";
        for (int paragraph = 0; paragraph < 6; ++paragraph) {
            html += "<p>A paragraph of an ordinary news article, with <a href='#a" + std::to_string(article) +
                    "'>a link</a>, <em>some emphasis</em> and enough words to wrap over a few lines.</p>";
        }
        html += "<table>";
        for (int row = 0; row < 8; ++row) {
            html += "<tr><td>cell</td><td>" + std::to_string(row) + "</td><td>value</td><td>note</td></tr>";
        }
        html += "</table></div><div class='fig'></div></article>";
    }
    return html;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

struct Browser {
    test::TempProfile profile;
    std::unique_ptr<test::RunningBrowser> app = std::make_unique<test::RunningBrowser>();

    ShellController* shell() const { return qobject_cast<ShellController*>(app->shell()); }

    // Loads `url` in the active tab and waits until the page and the shell have finished.
    void load(const QUrl& url)
    {
        shell()->go(url.toString());
        if (!QTest::qWaitFor(
                [&] {
                    return app->evaluateInPage("location.href + ' ' + document.readyState") ==
                           url.toString() + " complete";
                },
                kStepTimeoutMs) ||
            !QTest::qWaitFor([&] { return shell()->pageProgress() == 1.0 && !shell()->pageLoading(); },
                             kStepTimeoutMs)) {
            fail("a page did not load");
        }
    }

    void openTab(const QUrl& url)
    {
        shell()->newTab();
        if (!QTest::qWaitFor([&] { return app->showingHome(); }, kStepTimeoutMs)) {
            fail("no new tab");
        }
        load(url);
    }
};

struct SwitchFigures {
    double medianMs = 0;
    double longestMs = 0;
    qint64 longestStallMs = 0;
};

// Ctrl+Tab `switches` times between the two open tabs; each switch ends with the first frame
// swapped once the other tab's page is shown complete (and, where `reloads`, after its load).
SwitchFigures measureSwitches(Browser& browser, int switches, bool reloads)
{
    ShellController* shell = browser.shell();
    QQuickWindow* window = browser.app->window;
    QList<double> times;
    qint64 longestStall = 0;
    for (int run = 0; run < switches; ++run) {
        const qint64 before = shell->activeTabId();
        bool loadSeen = false;
        bool done = false;
        QEventLoop shown;
        const auto onProgress = QObject::connect(shell, &ShellController::pageProgressChanged, &shown,
                                                 [&] { loadSeen = loadSeen || shell->pageLoading(); });
        const auto onFrame = QObject::connect(window, &QQuickWindow::frameSwapped, &shown, [&] {
            PageHost* host = browser.app->pageHost();
            if (shell->activeTabId() != before && host && host->tabId() == shell->activeTabId() &&
                host->lifecycle() == PageLifecycle::Active && (loadSeen || !reloads) && !shell->pageLoading() &&
                shell->pageProgress() == 1.0) {
                done = true;
                shown.quit();
            }
        });
        test::EventLoopGaps stalls;
        QElapsedTimer clock;
        stalls.start();
        clock.start();
        QTest::keyClick(window, Qt::Key_Tab, Qt::ControlModifier);
        QTimer::singleShot(kStepTimeoutMs, &shown, &QEventLoop::quit);
        if (!done) {
            shown.exec();
        }
        const double elapsedMs = clock.nsecsElapsed() / 1e6;
        stalls.stop();
        QObject::disconnect(onProgress);
        QObject::disconnect(onFrame);
        if (!done) {
            fail("a switched-to tab never showed its page");
        }
        times << elapsedMs;
        longestStall = std::max(longestStall, stalls.longestMs());
        // The hidden page settles into its rest (frozen, or released) before the next switch.
        QTest::qWait(500);
    }
    return {median(times), *std::max_element(times.cbegin(), times.cend()), longestStall};
}

void runSwitches(int switches)
{
    test::LocalHttpServer server{[](httplib::Server& routes) { test::htmlRoute(routes, "/heavy", heavyPage()); }};
    for (const bool reloads : {false, true}) {
        Browser browser;
        browser.app->container.liveTabPages()->set(reloads ? 1 : LiveTabPagesController::kDefaultLivePages);
        browser.load(server.url("/heavy?tab=1"));
        browser.openTab(server.url("/heavy?tab=2"));
        const SwitchFigures figures = measureSwitches(browser, switches, reloads);
        const char* name = reloads ? "reload" : "live";
        std::printf("result: switch-%s-median-ms %.1f\n", name, figures.medianMs);
        std::printf("result: switch-%s-longest-ms %.1f\n", name, figures.longestMs);
        std::printf("result: switch-%s-longest-stall-ms %lld\n", name, static_cast<long long>(figures.longestStallMs));
        std::fflush(stdout);
    }
}

// Process ids whose parent is `parent`.
QList<qint64> childrenOf(qint64 parent)
{
    QList<qint64> found;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!isPid || !stat.open(QIODevice::ReadOnly)) {
            continue;
        }
        // "pid (name) state ppid ...": the name may hold spaces and brackets, the last ")" ends it.
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.value(1).toLongLong() == parent) {
            found << pid;
        }
    }
    return found;
}

double treePssMiB(qint64 root)
{
    qint64 kib = 0;
    QList<qint64> pending{root};
    while (!pending.isEmpty()) {
        const qint64 pid = pending.takeLast();
        QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
        if (rollup.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : rollup.readAll().split('\n')) {
                if (line.startsWith("Pss:")) {
                    kib += line.mid(4).simplified().split(' ').value(0).toLongLong();
                }
            }
        }
        pending << childrenOf(pid);
    }
    return kib / 1024.0;
}

void runMemory(int tabs)
{
    test::LocalHttpServer server{[](httplib::Server& routes) { test::htmlRoute(routes, "/heavy", heavyPage()); }};
    Browser browser;
    for (int tab = 1; tab <= tabs; ++tab) {
        const QUrl url = server.url(QStringLiteral("/heavy?tab=%1").arg(tab));
        if (tab == 1) {
            browser.load(url);
        } else {
            browser.openTab(url);
        }
    }
    QTest::qWait(kMemorySettleMs);
    std::printf("result: memory-%d-tabs-mib %.1f\n", tabs, treePssMiB(QCoreApplication::applicationPid()));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QtWebEngineQuick::initialize();
    QGuiApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const int count = argc > 2 ? std::atoi(argv[2]) : 0;
    if (mode == QLatin1String("switch")) {
        runSwitches(count > 0 ? count : 10);
    } else if (mode == QLatin1String("memory") && count > 0) {
        runMemory(count);
    } else {
        std::fprintf(stderr, "usage: tab_pages_bench switch [SWITCHES] | memory TABS\n");
        return 2;
    }
    return 0;
}

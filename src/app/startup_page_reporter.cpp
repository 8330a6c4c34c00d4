#include "startup_page_reporter.h"

#include "boot_gate.h"
#include "shell/shell_controller.h"
#include "startup_timeline.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QWebEngineLoadingInfo>
#include <cstdio>

namespace brindle {
namespace {

constexpr double kNanosecondsPerMillisecond = 1e6;

} // namespace

StartupPageReporter::StartupPageReporter(BootGate* gate, QQuickWindow* window, QObject* parent)
    : QObject(parent), m_gate(gate), m_window(window)
{
    if (m_gate->phase() == BootGate::Phase::Booting) {
        connect(m_gate, &BootGate::phaseChanged, this, &StartupPageReporter::watchShell);
    } else {
        watchShell();
    }
}

void StartupPageReporter::watchShell()
{
    if (m_gate->phase() != BootGate::Phase::Ready) {
        return;
    }
    // QML bindings react to the phase before this slot runs, so the shell already exists. Its
    // web view may exist too (the engine reports the load's start on a later turn, so it is not
    // missed), or come with a later state of the shell.
    auto* shell = m_window->findChild<ShellController*>();
    if (!shell) {
        report(QStringLiteral("error no shell"));
        return;
    }
    m_shellWatch = connect(shell, &ShellController::stateChanged, this, &StartupPageReporter::watchWebView);
    watchWebView();
}

void StartupPageReporter::watchWebView()
{
    // The shell creates the page host (and its web view) while it announces the new state, and
    // the web view is handed its address only after that; so no load can start unseen.
    // The page views are built by a repeater: items of the visual tree, not children of it.
    QQuickItem* found = nullptr;
    QList<QQuickItem*> pending{m_window->contentItem()};
    while (!pending.isEmpty() && !found) {
        QQuickItem* item = pending.takeFirst();
        if (item->inherits("QQuickWebEngineView")) {
            found = item;
        }
        pending << item->childItems();
    }
    if (!found) {
        return;
    }
    disconnect(m_shellWatch);
    startup_timeline::mark("web-view");
    m_webView = found;
    // The web view's class is private to Qt; its signal is reached by name.
    connect(m_webView, SIGNAL(loadingChanged(QWebEngineLoadingInfo)), this,
            SLOT(onLoadingChanged(QWebEngineLoadingInfo)));
}

void StartupPageReporter::onLoadingChanged(const QWebEngineLoadingInfo& info)
{
    if (m_done) {
        return;
    }
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
        // A load that replaces an unfinished one keeps the first start: that is when the user
        // began to wait.
        if (!m_loadTime.isValid()) {
            startup_timeline::mark("load-started");
            m_loadTime.start();
        }
        break;
    case QWebEngineLoadingInfo::LoadSucceededStatus:
        if (m_loadTime.isValid()) {
            const double milliseconds = double(m_loadTime.nsecsElapsed()) / kNanosecondsPerMillisecond;
            report(QStringLiteral("loaded %1").arg(milliseconds, 0, 'f', 1));
        } else {
            report(QStringLiteral("error load start not seen"));
        }
        break;
    case QWebEngineLoadingInfo::LoadFailedStatus:
        report(QStringLiteral("error %1").arg(info.errorString()));
        break;
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        break;
    }
}

void StartupPageReporter::report(const QString& outcome)
{
    startup_timeline::mark("page-ended");
    m_done = true;
    if (m_webView) {
        disconnect(m_webView, nullptr, this, nullptr);
    }
    std::printf("brindle: page %s\n", qPrintable(outcome));
    std::fflush(stdout);
}

} // namespace brindle

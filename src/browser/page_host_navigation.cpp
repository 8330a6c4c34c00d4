#include "page_host_navigation.h"

#include "ad_block_script.h"
#include "core/errors.h"
#include "core/navigation_input.h"
#include "core/platform/process_control.h"
#include "external_navigation.h"
#include "page_decisions.h"
#include "page_scripts.h"
#include "page_signals.h"

#include <QDesktopServices>
#include <QTimer>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineScript>
#include <utility>

namespace brindle {

PageNavigation::PageNavigation(const PageContext& context, PageScripts& scripts, const PageServices& services,
                               QObject* parent)
    : QObject(parent), m_context(context), m_scripts(scripts), m_tabs(services.tabs), m_history(services.history),
      m_blacklist(services.blacklist), m_adBlock(services.adBlock), m_popupBlock(services.popupBlock)
{
}

bool PageNavigation::setting(const BoolSettingController* controller) const
{
    return controller ? controller->state() : true;
}

bool PageNavigation::isBlacklisted(const QString& host) const { return m_blacklist && m_blacklist->isBlocked(host); }

bool PageNavigation::allowNavigation(const QUrl& address, bool isMainFrame)
{
    const NavigationVerdict verdict = decideNavigation(address, isMainFrame, setting(m_adBlock),
                                                       [this](const QString& host) { return isBlacklisted(host); });
    if (verdict == NavigationVerdict::HandOff) {
        if (const std::optional<QUrl> fallback = handOffExternally(address)) {
            loadUrl(fallback->toString());
        }
        return false;
    }
    return verdict == NavigationVerdict::Allow;
}

template <typename Write> void PageNavigation::guardStorage(Write write)
{
    // A failed write (a full disk, a read-only profile) is told to the user; it never unwinds
    // into the web view's event handling, and the page goes on working.
    try {
        write();
    } catch (const std::exception& error) {
        emit errorReported(failureText(error));
    }
}

void PageNavigation::handleNewWindow(QObject* request)
{
    const auto* asked = qobject_cast<const QWebEngineNewWindowRequest*>(request);
    if (!asked) {
        return;
    }
    switch (decideNewWindow(asked->isUserInitiated(),
                            asked->destination() == QWebEngineNewWindowRequest::InNewBackgroundTab)) {
    case NewWindowOpening::PopupRules:
        considerPopup(asked->requestedUrl(), request);
        return;
    case NewWindowOpening::BackgroundTab:
        openInNewTab(asked->requestedUrl(), true);
        return;
    case NewWindowOpening::FrontTab:
        if (const std::optional<QUrl> address = webAddressFor(asked->requestedUrl())) {
            openTab(*address, *address == asked->requestedUrl() ? request : nullptr);
        }
        return;
    }
}

void PageNavigation::openInNewTab(const QUrl& requested, bool background)
{
    const std::optional<QUrl> address = webAddressFor(requested);
    if (!address) {
        return;
    }
    if (!background) {
        openTab(*address, nullptr);
    } else if (m_tabs) {
        guardStorage([&] { m_tabs->openBackgroundTab(address->toString()); });
    }
}

std::optional<QUrl> PageNavigation::webAddressFor(const QUrl& requested)
{
    if (requested.isEmpty()) {
        return std::nullopt;
    }
    if (requested.isValid() && !isWebViewScheme(requested.scheme())) {
        return handOffExternally(requested);
    }
    return requested;
}

void PageNavigation::openTab(const QUrl& address, QObject* request)
{
    if (!m_tabs) {
        return;
    }
    bool opened = false;
    guardStorage([&] {
        m_tabs->newTab(address.toString());
        opened = true;
    });
    if (opened && request) {
        emit popupTabOpened(request);
    }
}

void PageNavigation::considerPopup(const QUrl& requested, QObject* request)
{
    const std::optional<QUrl> address = webAddressFor(requested);
    if (!address) {
        return;
    }
    const PopupVerdict verdict = decidePopup(address->toString(), setting(m_adBlock), setting(m_popupBlock),
                                             [this](const QString& host) { return isBlacklisted(host); });
    switch (verdict.kind) {
    case PopupVerdict::Drop:
        return;
    case PopupVerdict::OpenTab:
        // The request opens what the page asked for; a hand-off's fallback is another address.
        openTab(*address, *address == requested ? request : nullptr);
        return;
    case PopupVerdict::Ask:
        emit popupQuestion(*address, verdict.host);
        return;
    }
}

void PageNavigation::answerPopup(const QUrl& address, const QString& host, const QVariant& answer)
{
    if (answer.isNull() || !answer.isValid()) {
        return;
    }
    if (answer.toBool()) {
        if (m_tabs) {
            guardStorage([&] { m_tabs->newTab(address.toString()); });
        }
    } else if (!host.isEmpty() && m_blacklist) {
        guardStorage([&] { m_blacklist->blockForever(host, address.toString()); });
    }
}

std::optional<QUrl> PageNavigation::handOffExternally(const QUrl& address)
{
    const std::optional<ExternalNavigation> navigation = resolveExternalNavigation(address);
    if (!navigation) {
        return std::nullopt;
    }
    if (navigation->appUri && !navigation->fallbackUri) {
        if (m_context.shown) {
            emit externalAppQuestion(*navigation->appUri);
        }
        return std::nullopt;
    }
    // Launching an app by its package name is not available on the desktop, so a link with a
    // web fallback always opens that fallback here.
    return navigation->fallbackUri;
}

void PageNavigation::answerExternalApp(const QUrl& appUri, bool open)
{
    if (open) {
        QDesktopServices::openUrl(appUri);
    }
}

void PageNavigation::loadUrl(const QString& address)
{
    if (address.isEmpty() || address == QLatin1String(kHomeAddress)) {
        return;
    }
    setError({});
    m_requestedAddress = address;
    m_loadPending = !m_viewAttached;
    if (!m_viewAttached) {
        return;
    }
    if (!m_viewLoading) {
        requestLoad();
        return;
    }
    // The engine lets a load still under way swallow the reports of one set over it (the new
    // page would never count as loaded), so the running load is stopped first and the new one
    // follows its end; a stop the engine does not report holds it up for a moment at most.
    constexpr int kStopDeadlineMs = 300;
    m_loadAfterStop = true;
    emit stopRequested();
    QTimer::singleShot(kStopDeadlineMs, this, [this] { loadEnded(); });
}

void PageNavigation::loadEnded()
{
    m_viewLoading = false;
    if (m_loadAfterStop && m_viewAttached) {
        m_loadAfterStop = false;
        requestLoad();
    }
}

void PageNavigation::attachView()
{
    m_viewAttached = true;
    if (!m_loadPending) {
        return;
    }
    // On the next turn: the web view is still being completed, and the shell's first reports of
    // the load must find it finished. A load asked for meanwhile, or a page opened into the view,
    // takes the pending one's place.
    QTimer::singleShot(0, this, [this] {
        if (m_viewAttached && std::exchange(m_loadPending, false)) {
            requestLoad();
        }
    });
}

void PageNavigation::adoptOpenedPage(const QUrl& address)
{
    m_loadPending = false;
    m_requestedAddress = address.toString();
    m_awaitingRequested = true;
    setError({});
}

void PageNavigation::detachView()
{
    m_viewAttached = false;
    m_viewLoading = false;
    // An address still waiting for the old load to end goes to the next view instead; without
    // one, the next view shows the page this one showed.
    m_loadPending = m_loadPending || std::exchange(m_loadAfterStop, false);
    if (!m_loadPending && !m_address.isEmpty()) {
        m_requestedAddress = m_address;
        m_loadPending = true;
    }
    m_renderProcessPid = 0;
    m_restartingRenderer = false;
    m_rendererReplaced = false;
    setError({});
    if (m_loading || m_progress != 0) {
        m_loading = false;
        m_progress = 0;
        emit progressChanged();
    }
}

void PageNavigation::requestLoad()
{
    m_awaitingRequested = true;
    emit loadRequested(QUrl(m_requestedAddress));
}

void PageNavigation::setError(const QString& error)
{
    if (error != m_error) {
        m_error = error;
        emit errorChanged();
    }
}

void PageNavigation::handleLoadStarted()
{
    ++m_loadsStarted;
    m_viewLoading = true;
    emit loadBegan();
    setError({});
    m_loading = true;
    m_progress = 0.02; // so the bar shows at once
    emit progressChanged();
}

void PageNavigation::handleLoadProgress(int percent)
{
    if (!m_context.shown) {
        return;
    }
    const LoadProgress mapped = mapLoadProgress(percent);
    m_loading = mapped.loading;
    m_progress = mapped.progress;
    emit progressChanged();
    emit progressReported(mapped.progress, mapped.loading);
}

// A stopped load ends the progress; an address set by the shell is still awaited, since the
// engine also reports the stop of a load that a newer one replaced.
void PageNavigation::handleLoadStopped()
{
    if (m_context.shown) {
        m_loading = false;
        emit progressChanged();
        emit progressReported(m_progress, false);
    }
    loadEnded();
}

void PageNavigation::handleLoadFailed(const QString& description, const QUrl& address)
{
    m_awaitingRequested = false;
    if (m_context.shown) {
        m_errorAddress = address.toString();
        setError(description);
        m_loading = false;
        m_progress = 0;
        emit progressChanged();
    }
    loadEnded();
}

void PageNavigation::recordVisit(const QString& address, const QString& title)
{
    if (!address.isEmpty() && m_history) {
        guardStorage([&] { m_history->record(address, title); });
    }
}

void PageNavigation::handleLoadFinished(const QUrl& address, const QUrl& shownAddress, const QString& title,
                                        bool canGoBack, bool canGoForward)
{
    const QString text = finishedLoadAddress(address.toString(), shownAddress.toString(),
                                             m_awaitingRequested ? std::optional(m_requestedAddress) : std::nullopt);
    if (m_loadAfterStop) {
        // The user has asked for another address already: this page only counts as a visit, and
        // the tab stays with the address asked for.
        recordVisit(text, pageTitle(title, text));
        loadEnded();
        return;
    }
    m_awaitingRequested = false;
    if (m_context.shown) {
        m_progress = 1;
        m_loading = false;
        emit progressChanged();
        // The last progress event may come before the load is reported finished, or not at all.
        emit progressReported(1.0, false);
    }
    if (!text.isEmpty()) {
        m_address = text;
    }
    emit urlChanged(text);
    const QString kept = pageTitle(title, text);
    if (!kept.isEmpty()) {
        emit titleReported(kept);
    }
    recordVisit(text, kept);
    reportNavigationState(canGoBack, canGoForward);
    if (setting(m_adBlock)) {
        m_scripts.runSource(AdBlock::pageScriptSource(), QWebEngineScript::MainWorld);
    }
    // The engine leaves the profile's document-creation scripts out of every page of a renderer
    // that replaced an ended one; there the channel is set up now (the script keeps a channel
    // it finds). Other pages have it from their creation.
    if (m_rendererReplaced) {
        m_scripts.runSource(hostChannelSource(), QWebEngineScript::ApplicationWorld);
    }
    emit pageLoaded(shownAddress);
    loadEnded();
}

void PageNavigation::handleHistoryUpdate(const QUrl& address, bool canGoBack, bool canGoForward)
{
    // While an address set by the shell loads, the engine also reports the page still shown
    // (after the new address, before the new page commits). That echo is no navigation and must
    // not move the tab back; a redirect's address comes with the finished load.
    const QString text = address.toString();
    if ((m_awaitingRequested || m_loadAfterStop) && text != m_requestedAddress) {
        reportNavigationState(canGoBack, canGoForward);
        return;
    }
    if (!address.isEmpty()) {
        m_address = text;
        emit urlChanged(m_address);
    }
    reportNavigationState(canGoBack, canGoForward);
}

void PageNavigation::reportNavigationState(bool canGoBack, bool canGoForward)
{
    m_canGoBack = canGoBack;
    m_canGoForward = canGoForward;
    emit navigationState(canGoBack, canGoForward);
}

void PageNavigation::returnToShownPage(const QUrl& shownAddress)
{
    m_awaitingRequested = false;
    m_loadAfterStop = false;
    setError(QString());
    if (!shownAddress.isEmpty()) {
        m_address = shownAddress.toString();
        emit urlChanged(m_address);
    }
}

void PageNavigation::handleTitle(const QString& title)
{
    const QString kept = pageTitle(title, m_address);
    if (!kept.isEmpty()) {
        emit titleReported(kept);
    }
}

bool PageNavigation::endStuckRenderer()
{
    // A script that runs for ever holds the renderer's only thread: nothing else the page or
    // the panel asks for would ever be answered again.
    if (m_viewAttached && terminateProcess(m_renderProcessPid)) {
        m_restartingRenderer = true;
    }
    return m_restartingRenderer;
}

void PageNavigation::handleRenderProcessTerminated()
{
    m_viewLoading = false;
    m_rendererReplaced = true;
    if (std::exchange(m_restartingRenderer, false)) {
        emit reloadRequested();
        return;
    }
    setError(QStringLiteral("The page stopped unexpectedly."));
    m_loading = false;
    m_progress = 0;
    emit progressChanged();
}

} // namespace brindle

#include "page_host.h"

#include "ad_block_script.h"
#include "bridge_payloads.h"
#include "core/errors.h"
#include "core/local_db.h"
#include "core/navigation_input.h"
#include "external_navigation.h"
#include "page_decisions.h"
#include "page_scripts.h"
#include "page_signals.h"
#include "providers/blacklist_controller.h"
#include "providers/bool_setting_controller.h"
#include "providers/dev_panel_sessions_controller.h"
#include "providers/history_controller.h"
#include "providers/tabs_controller.h"
#include "services/tab_preview_store.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QRandomGenerator>
#include <QTimer>
#include <QWebEngineScript>
#include <array>
#include <utility>

namespace brindle {
namespace {

QString consoleLevelName(int level)
{
    switch (level) {
    case 1:
        return QStringLiteral("WARNING");
    case 2:
        return QStringLiteral("ERROR");
    default:
        return QStringLiteral("LOG");
    }
}

// Long enough that a page cannot guess it, short enough to travel with every call.
QString newCredentialKey()
{
    std::array<quint32, 8> words{};
    QRandomGenerator::system()->generate(words.begin(), words.end());
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(words.data()), static_cast<qsizetype>(sizeof(words))).toHex());
}

} // namespace

PageHostBridge::PageHostBridge(Handler handler, QObject* parent) : QObject(parent), m_handler(std::move(handler))
{
    // The channel recognises a deferred answer by its registered type. Answers are JSON objects:
    // of a future's result the channel passes on objects whole, but not null, booleans or
    // variants (they arrive as null or an empty list).
    qRegisterMetaType<QFuture<QJsonObject>>();
}

QFuture<QJsonObject> PageHostBridge::callHandler(const QString& name, const QVariantList& arguments)
{
    return m_handler(name, arguments.value(0));
}

PageHost::PageHost(QObject* parent)
    : QObject(parent),
      m_credentialKey(newCredentialKey()),
      m_bridge([this](const QString& name, const QVariant& argument) { return onBridgeCall(name, argument); }),
      m_chrome([this](bool visible) { emit chromeVisibilityChanged(visible); },
               [this] {
                   QTimer::singleShot(ChromeAutoHide::kProbeDelayMs, this, [this] {
                       m_chrome.probeDue();
                       measureOverflow();
                   });
               })
{
}

bool PageHost::setting(const BoolSettingController* controller) const { return controller ? controller->state() : true; }

bool PageHost::isBlacklisted(const QString& host) const { return LocalDb::isBlacklisted(host); }

bool PageHost::allowNavigation(const QUrl& address, bool isMainFrame)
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

template <typename Write> void PageHost::guardStorage(Write write)
{
    // A failed write (a full disk, a read-only profile) is told to the user; it never unwinds
    // into the web view's event handling, and the page goes on working.
    try {
        write();
    } catch (const std::exception& error) {
        emit storageFailed(failureText(error));
    }
}

void PageHost::handlePopup(const QUrl& requested)
{
    QUrl address = requested;
    if (address.isEmpty()) {
        return;
    }
    if (address.isValid() && !isWebViewScheme(address.scheme())) {
        const std::optional<QUrl> fallback = handOffExternally(address);
        if (!fallback) {
            return;
        }
        address = *fallback;
    }
    const PopupVerdict verdict =
        decidePopup(address.toString(), setting(m_adBlock), setting(m_popupBlock),
                    [this](const QString& host) { return isBlacklisted(host); });
    switch (verdict.kind) {
    case PopupVerdict::Drop:
        return;
    case PopupVerdict::OpenTab:
        if (m_tabs) {
            guardStorage([&] { m_tabs->newTab(address.toString()); });
        }
        return;
    case PopupVerdict::Ask:
        emit popupQuestion(address, verdict.host);
        return;
    }
}

void PageHost::answerPopup(const QUrl& address, const QString& host, const QVariant& answer)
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

std::optional<QUrl> PageHost::handOffExternally(const QUrl& address)
{
    const std::optional<ExternalNavigation> navigation = resolveExternalNavigation(address);
    if (!navigation) {
        return std::nullopt;
    }
    if (navigation->appUri && !navigation->fallbackUri) {
        if (m_shown) {
            emit externalAppQuestion(*navigation->appUri);
        }
        return std::nullopt;
    }
    // Launching an app by its package name is not available on the desktop, so a link with a
    // web fallback always opens that fallback here.
    return navigation->fallbackUri;
}

void PageHost::answerExternalApp(const QUrl& appUri, bool open)
{
    if (open) {
        QDesktopServices::openUrl(appUri);
    }
}

void PageHost::saveTabPreview(const QImage& picture)
{
    if (picture.isNull() || m_tabId <= 0) {
        return;
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    constexpr int kPreviewQuality = 70;
    if (!picture.save(&buffer, "PNG", kPreviewQuality)) {
        return;
    }
    try {
        TabPreviewStore::save(m_tabId, png);
    } catch (const std::exception& error) {
        // A missing picture only leaves the tabs sheet with its placeholder.
        qWarning("Could not store the picture of tab %lld: %s", static_cast<long long>(m_tabId),
                 qPrintable(failureText(error)));
    }
}

void PageHost::loadUrl(const QString& address)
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

void PageHost::loadEnded()
{
    m_viewLoading = false;
    if (m_loadAfterStop && m_viewAttached) {
        m_loadAfterStop = false;
        requestLoad();
    }
}

void PageHost::attachView()
{
    m_viewAttached = true;
    if (!m_loadPending) {
        return;
    }
    m_loadPending = false;
    // On the next turn: the web view is still being completed, and the shell's first reports of
    // the load must find it finished.
    QTimer::singleShot(0, this, [this, address = m_requestedAddress] {
        if (m_viewAttached && address == m_requestedAddress) {
            requestLoad();
        }
    });
}

void PageHost::requestLoad()
{
    m_awaitingRequested = true;
    emit loadRequested(QUrl(m_requestedAddress));
}

void PageHost::setError(const QString& error)
{
    if (error != m_error) {
        m_error = error;
        emit errorChanged();
    }
}

void PageHost::loadStarted()
{
    ++m_loadsStarted;
    m_viewLoading = true;
    forgetCredentialRequests();
    setError({});
    m_chrome.loadStarted();
    m_loading = true;
    m_progress = 0.02; // so the bar shows at once
    emit progressChanged();
}

void PageHost::loadProgress(int percent)
{
    if (!m_shown) {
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
void PageHost::loadStopped()
{
    if (m_shown) {
        m_loading = false;
        emit progressChanged();
        emit progressReported(m_progress, false);
    }
    loadEnded();
}

void PageHost::loadFailed(const QString& description)
{
    m_awaitingRequested = false;
    if (m_shown) {
        setError(description);
        m_loading = false;
        m_progress = 0;
        emit progressChanged();
    }
    loadEnded();
}

void PageHost::recordVisit(const QString& address, const QString& title)
{
    if (!address.isEmpty() && m_history) {
        guardStorage([&] { m_history->record(address, title); });
    }
}

void PageHost::loadFinished(const QUrl& address, const QUrl& shownAddress, const QString& title, bool canGoBack,
                            bool canGoForward)
{
    const QString text = finishedLoadAddress(address.toString(), shownAddress.toString(),
                                             m_awaitingRequested ? std::optional(m_requestedAddress) : std::nullopt);
    if (m_loadAfterStop) {
        // The user has asked for another address already: this page only counts as a visit, and
        // the tab stays with the address asked for.
        recordVisit(text, title);
        loadEnded();
        return;
    }
    m_awaitingRequested = false;
    m_documentAddress = shownAddress;
    m_leavingDocumentAddress.clear();
    if (m_shown) {
        m_progress = 1;
        m_loading = false;
        emit progressChanged();
        // The last progress event may come before the load is reported finished, or not at all.
        emit progressReported(1.0, false);
    }
    emit urlChanged(text);
    if (!title.isEmpty()) {
        emit titleReported(title);
    }
    recordVisit(text, title);
    emit navigationState(canGoBack, canGoForward);
    if (setting(m_adBlock)) {
        runSource(AdBlock::pageScriptSource(), QWebEngineScript::MainWorld, {});
    }
    // The engine leaves the profile's document-creation scripts out of every page of a renderer
    // that replaced an ended one; there the channel is set up now (the script keeps a channel
    // it finds). Other pages have it from their creation.
    if (m_rendererReplaced) {
        runSource(hostChannelSource(), QWebEngineScript::ApplicationWorld, {});
    }
    injectCredentialBridge();
    runScript(QStringLiteral("web_input_focus"), QWebEngineScript::ApplicationWorld);
    measureOverflow();
    runScript(QStringLiteral("frame_scroll_bridge"), QWebEngineScript::ApplicationWorld);
    runScript(QStringLiteral("chrome_touch_bridge"), QWebEngineScript::ApplicationWorld);
    m_chrome.reveal();
    if (m_sampleTopEdgeColor) {
        QTimer::singleShot(0, this, [this] {
            if (m_shown) {
                sampleTopEdgeColor();
            }
        });
    }
    loadEnded();
}

void PageHost::historyUpdated(const QUrl& address, bool canGoBack, bool canGoForward)
{
    // While an address set by the shell loads, the engine also reports the page still shown
    // (after the new address, before the new page commits). That echo is no navigation and must
    // not move the tab back; a redirect's address comes with the finished load.
    const QString text = address.toString();
    if ((m_awaitingRequested || m_loadAfterStop) && text != m_requestedAddress) {
        emit navigationState(canGoBack, canGoForward);
        return;
    }
    if (!address.isEmpty()) {
        m_address = text;
        emit urlChanged(m_address);
    }
    emit navigationState(canGoBack, canGoForward);
}

void PageHost::titleChanged(const QString& title)
{
    if (!title.isEmpty() && !isAddressStandInTitle(title, m_address)) {
        emit titleReported(title);
    }
}

void PageHost::scrollChanged(double y) { m_chrome.handleScroll(static_cast<int>(y)); }

void PageHost::consoleMessage(int level, const QString& message)
{
    if (m_devSessions) {
        m_devSessions->recordConsole(m_tabId, consoleLevelName(level), message);
    }
}

void PageHost::downloadRequested(const QUrl& address, const QString& suggestedName)
{
    if (!address.isEmpty()) {
        emit downloadOffered(address, suggestedName);
    }
}

void PageHost::runScript(const QString& name, int worldId, ScriptDone done)
{
    runSource(pageScript(name), worldId, std::move(done));
}

void PageHost::runSource(const QString& source, int worldId, ScriptDone done)
{
    if (!m_viewAttached) {
        if (done) {
            done(QVariant());
        }
        return;
    }
    int ticket = 0;
    if (done) {
        ticket = ++m_lastTicket;
        m_pendingScripts.emplace(ticket, std::move(done));
    }
    emit scriptRequested(source, worldId, ticket);
}

void PageHost::scriptFinished(int ticket, const QVariant& result)
{
    const auto pending = m_pendingScripts.find(ticket);
    if (pending == m_pendingScripts.end()) {
        return;
    }
    const ScriptDone done = std::move(pending->second);
    m_pendingScripts.erase(pending);
    done(result);
}

void PageHost::detachView()
{
    m_viewAttached = false;
    m_viewLoading = false;
    forgetCredentialRequests();
    // An address still waiting for the old load to end goes to the next view instead.
    m_loadPending = m_loadPending || std::exchange(m_loadAfterStop, false);
    // Nobody will answer these any more; their callers must not wait for ever.
    std::map<int, ScriptDone> orphaned;
    orphaned.swap(m_pendingScripts);
    for (auto& [ticket, done] : orphaned) {
        done(QVariant());
    }
}

void PageHost::measureOverflow()
{
    runScript(QStringLiteral("page_overflow"), QWebEngineScript::ApplicationWorld, [this](const QVariant& result) {
        if (result.isValid() && !result.isNull()) {
            if (const std::optional<int> overflow = parseOverflowResult(result.toString())) {
                m_chrome.overflowMeasured(*overflow);
            }
        }
    });
}

void PageHost::sampleTopEdgeColor()
{
    runScript(QStringLiteral("top_edge_color"), QWebEngineScript::ApplicationWorld, [this](const QVariant& result) {
        const std::optional<QColor> colour = parseCssColor(result);
        if (colour && m_shown) {
            emit topEdgeColor(*colour);
        }
    });
}

QFuture<QJsonObject> PageHost::onBridgeCall(const QString& name, const QVariant& argument)
{
    if (name == QLatin1String("brindleBrowserCredentialQuery")) {
        return queryCredential(argument);
    }
    if (name == QLatin1String("brindleBrowserCredentialCapture")) {
        captureCredential(argument);
    } else if (name == QLatin1String("brindleBrowserWebInputFocus")) {
        const InputFocus focus = readInputFocus(argument);
        // After the current frame, so a report never changes the layout mid-frame.
        QTimer::singleShot(0, this, [this, focus] {
            if (m_shown) {
                emit webEditableFocus(focus.active, focus.inputType);
            }
        });
    } else if (name == QLatin1String("brindleBrowserChromeScroll")) {
        const int delta = readScrollDelta(argument);
        if (delta != 0) {
            QTimer::singleShot(0, this, [this, delta] {
                if (m_shown) {
                    m_chrome.handleIframeScrollDelta(delta);
                }
            });
        }
    } else if (name == QLatin1String("brindleBrowserChromeTouch")) {
        if (m_shown) {
            m_chrome.setTouchActive(readTouch(argument));
        }
    }
    return QtFuture::makeReadyFuture(QJsonObject());
}

} // namespace brindle

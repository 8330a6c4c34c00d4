#include "web_profile.h"

#include "ad_block_interceptor.h"
#include "ad_block_script.h"
#include "browser/filters/active_filters.h"
#include "core/clock.h"
#include "core/paths.h"
#include "filter_cosmetics.h"
#include "log.h"
#include "media/web_engine_cookie_mirror.h"
#include "page_scripts.h"
#include "providers/bool_setting_controller.h"

#include <QDir>
#include <QNetworkRequest>
#include <QQuickWebEngineProfile>
#include <QWebEngineCookieStore>
#include <QWebEngineDownloadRequest>
#include <QWebEngineScript>

namespace brindle {
namespace {

QWebEngineScript isolatedScript(const QString& name, const QString& source)
{
    QWebEngineScript script;
    script.setName(name);
    script.setSourceCode(source);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(true);
    return script;
}

void insertScript(QQuickWebEngineProfile* profile, const QWebEngineScript& script)
{
    // The script collection's class is not public API; its invokable methods are.
    QMetaObject::invokeMethod(profile->property("userScripts").value<QObject*>(), "insert",
                              Q_ARG(QWebEngineScript, script));
}

void removeScript(QQuickWebEngineProfile* profile, const QWebEngineScript& script)
{
    bool removed = false;
    QMetaObject::invokeMethod(profile->property("userScripts").value<QObject*>(), "remove", Q_RETURN_ARG(bool, removed),
                              Q_ARG(QWebEngineScript, script));
}

} // namespace

WebProfile::WebProfile(BoolSettingController* adBlock, const ActiveFilters* lists, QObject* parent, Storage storage)
    : QObject(parent), m_storage(storage), m_adBlock(adBlock), m_lists(lists),
      m_profile(new QQuickWebEngineProfile(this)), m_interceptor(new AdBlockInterceptor(lists, this))
{
    if (storage == Storage::Persistent) {
        m_profile->setStorageName(QStringLiteral("brindle"));
        // A profile built in code starts off the record, and a storage name does not change
        // that: without this the user would be signed out of every site at each restart.
        m_profile->setOffTheRecord(false);
        m_profile->setPersistentStoragePath(QDir(Paths::appSupportDir()).filePath(QStringLiteral("web")));
        m_profile->setCachePath(QDir(Paths::cacheDir()).filePath(QStringLiteral("web")));
        m_profile->setHttpCacheType(QQuickWebEngineProfile::DiskHttpCache);
        // As other browsers keep them: a cookie with an expiry outlives the run, a session
        // cookie ends with it.
        m_profile->setPersistentCookiesPolicy(QQuickWebEngineProfile::AllowPersistentCookies);
    } else {
        // Said outright rather than left to the engine's default, which this profile relies on.
        m_profile->setOffTheRecord(true);
    }
    // After the storage is set: the store reports the cookies it keeps on disk only once.
    m_cookies = new WebEngineCookieMirror(*m_profile->cookieStore(), this);
    insertScript(m_profile, isolatedScript(QStringLiteral("brindle-host-channel"), hostChannelSource()));
    insertScript(m_profile, isolatedScript(QStringLiteral("brindle-web-input-focus"),
                                           pageScript(QStringLiteral("web_input_focus"))));
    // Queued: the engine may ask from a thread of its own.
    connect(m_interceptor, &AdBlockInterceptor::resourceBlocked, this, &WebProfile::resourceBlocked,
            Qt::QueuedConnection);
    applyAdBlock();
    connect(adBlock, &BoolSettingController::stateChanged, this, &WebProfile::applyAdBlock);
    if (lists) {
        connect(lists, &ActiveFilters::changed, this, &WebProfile::applyAdBlock);
    }
    // The signal's argument type is private to Qt WebEngine, so it is connected by index to a
    // slot that takes the request as the QObject it is (the Quick request derives from the
    // public QWebEngineDownloadRequest alone).
    const int signal = m_profile->metaObject()->indexOfSignal("downloadRequested(QQuickWebEngineDownloadRequest*)");
    const int slot = metaObject()->indexOfSlot("handleDownload(QObject*)");
    if (signal < 0 || slot < 0 || !QMetaObject::connect(m_profile, signal, this, slot)) {
        qCWarning(lcBrowser, "The web profile's downloads cannot be followed");
    }
}

void WebProfile::handleDownload(QObject* request)
{
    auto* download = qobject_cast<QWebEngineDownloadRequest*>(request);
    if (!download) {
        return;
    }
    emit downloadRequested(download);
    if (download->state() == QWebEngineDownloadRequest::DownloadRequested) {
        download->cancel();
    }
}

WebProfile::~WebProfile() { m_profile->setUrlRequestInterceptor(nullptr); }

void WebProfile::decorateRequest(QNetworkRequest& request) const
{
    request.setRawHeader("User-Agent", m_profile->httpUserAgent().toUtf8());
    if (const QByteArray cookie = m_cookies->cookies().headerForUrl(request.url(), Clock::nowMs()); !cookie.isEmpty()) {
        request.setRawHeader("Cookie", cookie);
    }
}

CookieSet WebProfile::cookies() const { return m_cookies->cookies(); }

void WebProfile::applyAdBlock()
{
    const bool enabled = m_adBlock->state();
    removeScript(m_profile, AdBlock::documentStartScript());
    removeScript(m_profile, FilterCosmetics::documentStartScript());
    if (enabled) {
        insertScript(m_profile, AdBlock::documentStartScript());
    }
    // Only with lists in force: the script opens the host channel in every page it runs in.
    if (enabled && m_lists && m_lists->hasLists()) {
        insertScript(m_profile, FilterCosmetics::documentStartScript());
    }
    m_profile->setUrlRequestInterceptor(enabled ? m_interceptor : nullptr);
}

} // namespace brindle

#include "app_container.h"

#include "core/errors.h"
#include "cpp_owned_singleton.h"
#include "core/layout_rules.h"
#include "core/service_endpoint.h"
#include "core/setting_keys.h"
#include "services/os_key_store.h"

#include <QPointer>
#include <QQmlEngine>
#include <QTimer>
#include <utility>

namespace brindle {
namespace {

QPointer<AppContainer> exposedContainer;

} // namespace

AppContainer::AppContainer(Options options, QObject* parent) : QObject(parent), m_options(std::move(options)) {}

void AppContainer::setQmlInstance(AppContainer* container) { exposedContainer = container; }

AppContainer* AppContainer::qmlInstance() { return exposedContainer.data(); }

AppContainer* AppContainer::create(QQmlEngine*, QJSEngine*) { return cppOwnedSingleton(exposedContainer.data()); }

ThemeModeController* AppContainer::themeMode() { return lazy(m_themeMode); }

ThemeController* AppContainer::theme() { return lazy(m_theme, themeMode(), m_options.systemDark); }

TabLayoutController* AppContainer::tabLayout() { return lazy(m_tabLayout); }

TabsSheetLayoutController* AppContainer::tabsSheetLayout() { return lazy(m_tabsSheetLayout); }

SearchEngineController* AppContainer::searchEngine() { return lazy(m_searchEngine); }

QuickImagePinController* AppContainer::quickImagePinned() { return lazy(m_quickImagePinned); }

QuickImageResolutionController* AppContainer::quickImageMinResolution() { return lazy(m_quickImageMinResolution); }

PageImagesGridColumnsController* AppContainer::pageImagesGridColumns() { return lazy(m_pageImagesGridColumns); }
LiveTabPagesController* AppContainer::liveTabPages() { return lazy(m_liveTabPages); }

MemoryPressureWatcher* AppContainer::memoryPressure()
{
    if (!m_memoryPressure) {
        m_memoryPressure = m_options.memoryGauge ? new MemoryPressureWatcher(*m_options.memoryGauge, this)
                                                 : new MemoryPressureWatcher(systemMemoryGauge(), this);
    }
    return m_memoryPressure;
}

WallpaperSelectionController* AppContainer::wallpaperSelection() { return lazy(m_wallpaperSelection); }

BoolSettingController* AppContainer::adBlockEnabled() { return lazy(m_adBlockEnabled, settings::kAdBlock, true); }

BoolSettingController* AppContainer::popupBlockEnabled()
{
    return lazy(m_popupBlockEnabled, settings::kPopupBlock, true);
}

BoolSettingController* AppContainer::recentCollapsed()
{
    return lazy(m_recentCollapsed, settings::kHomeRecentCollapsed, true);
}

BoolSettingController* AppContainer::verticalTabsPinned()
{
    return lazy(m_verticalTabsPinned, settings::kVerticalTabsPinned, false);
}

BoolSettingController* AppContainer::restoreLastSession()
{
    return lazy(m_restoreLastSession, settings::kRestoreLastSession, false);
}

BoolSettingController* AppContainer::wallpaperEnabled()
{
    return lazy(m_wallpaperEnabled, settings::kWallpaperEnabled, true);
}

WallpaperService* AppContainer::wallpaperService() { return lazy(m_wallpaperService, ServiceEndpoint::base()); }

CurrentWallpaperController* AppContainer::currentWallpaper()
{
    if (!m_currentWallpaper) {
        lazy(m_currentWallpaper, wallpaperService(), wallpaperSelection());
        if (m_startupHeld) {
            m_currentWallpaper->hold();
        }
        connect(wallpaperLifecycle(), &WallpaperLifecycle::resumed, m_currentWallpaper, &WallpaperValue::refresh);
    }
    return m_currentWallpaper;
}

void AppContainer::holdStartupWork(std::chrono::milliseconds longest)
{
    m_startupHeld = true;
    QTimer::singleShot(longest, this, &AppContainer::settleStartup);
}

void AppContainer::settleStartup()
{
    if (!std::exchange(m_startupHeld, false)) {
        return;
    }
    if (m_currentWallpaper) {
        m_currentWallpaper->release();
    }
    // Clears the downloads and saved-images folders of what a killed run left, off the first
    // frame's path.
    mediaDownloadQueue();
}

WallpaperCatalogController* AppContainer::wallpaperCatalog()
{
    if (!m_wallpaperCatalog) {
        lazy(m_wallpaperCatalog, wallpaperService());
        connect(wallpaperLifecycle(), &WallpaperLifecycle::resumed, m_wallpaperCatalog, &WallpaperValue::refresh);
    }
    return m_wallpaperCatalog;
}

TabsController* AppContainer::tabs() { return lazy(m_tabs, devPanelSessions()); }

HistoryController* AppContainer::history() { return lazy(m_history); }

FavoritesController* AppContainer::favorites() { return lazy(m_favorites); }

BlacklistController* AppContainer::blacklist() { return lazy(m_blacklist); }

DevPanelSessionsController* AppContainer::devPanelSessions() { return lazy(m_devPanelSessions); }

DownloadHistoryService* AppContainer::downloadHistory() { return lazy(m_downloadHistory, QString()); }

MediaDownloadQueue* AppContainer::mediaDownloadQueue()
{
    // The download service first: at its start it clears what a killed run left in the folder
    // that saved videos share with it, which must happen before any save of this run begins.
    downloadHistory();
    return lazy(m_mediaDownloadQueue);
}

AppUpdateService* AppContainer::appUpdateService() { return lazy(m_appUpdateService, ServiceEndpoint::base()); }

WebProfile* AppContainer::webProfile()
{
    if (!m_webProfile) {
        auto* lists = new ActiveFilters;
        m_webProfile = new WebProfile(adBlockEnabled(), lists, this);
        // Owned by the profile, so it goes only after the profile has detached the interceptor
        // that reads it on the engine's IO thread.
        lists->setParent(m_webProfile);
        m_activeFilters = lists;
        // The pages' first requests already meet the cached lists, once they are read.
        filterLists()->start();
    }
    return m_webProfile;
}

ActiveFilters* AppContainer::activeFilters()
{
    webProfile();
    return m_activeFilters;
}

CredentialVaultController* AppContainer::credentialVault()
{
    if (m_credentialVault) {
        return m_credentialVault;
    }
    SecureKeyStore* keyStore = m_options.keyStore;
    OsKeyStore* osKeyStore = nullptr;
    if (!keyStore) {
        osKeyStore = new OsKeyStore(QStringLiteral("Brindle Browser"), OsKeyStore::kDefaultTimeout);
        keyStore = osKeyStore;
    }
    m_credentialVault = new CredentialVaultController(*keyStore, this);
    if (osKeyStore) {
        // A child of the controller goes after the controller's vault, which reads it to the end.
        osKeyStore->setParent(m_credentialVault);
    }
    // On the next turn: the key store answers in its own time, and whoever asked first (the
    // page host being built) must not wait for it.
    QTimer::singleShot(0, m_credentialVault, &CredentialVaultController::initialize);
    return m_credentialVault;
}

bool AppContainer::isDesktopChrome(double windowWidth) const { return brindle::isDesktopChrome(windowWidth); }

void AppContainer::setReduceMotion(bool reduce)
{
    if (reduce != m_options.reduceMotion) {
        m_options.reduceMotion = reduce;
        emit reduceMotionChanged();
    }
}

void AppContainer::setSystemDark(bool dark)
{
    m_options.systemDark = dark;
    if (m_theme) {
        m_theme->setSystemDark(dark);
    }
}

L10nController* AppContainer::l10n()
{
    if (!m_l10n) {
        throw StateError(QStringLiteral("Override l10nProvider in main"));
    }
    return m_l10n;
}

void AppContainer::installL10n(const L10nBundle& bundle)
{
    if (m_l10n) {
        return; // the boot installs it once; later changes go through L10nController::use
    }
    m_l10n = new L10nController(bundle, this);
    emit l10nInstalled();
}

} // namespace brindle

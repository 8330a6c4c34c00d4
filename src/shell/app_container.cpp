#include "app_container.h"

#include "browser/page_color_scheme.h"
#include "core/errors.h"
#include "core/layout_rules.h"
#include "core/service_endpoint.h"
#include "core/setting_keys.h"
#include "cpp_owned_singleton.h"
#include "services/os_key_store.h"

#include <QPointer>
#include <QQmlEngine>
#include <QTimer>
#include <utility>

namespace brindle {
namespace {

QPointer<AppContainer> exposedContainer;
constexpr const char* kEngineContainer = "brindleProviders";

} // namespace

AppContainer::AppContainer(Options options, QObject* parent) : QObject(parent), m_options(std::move(options)) {}

AppContainer::AppContainer(AppContainer& outer, std::unique_ptr<BrowsingTables> tables)
    : m_options(outer.m_options), m_outer(&outer), m_browsingTables(std::move(tables))
{
    connect(&outer, &AppContainer::l10nInstalled, this, &AppContainer::l10nInstalled);
    connect(&outer, &AppContainer::reduceMotionChanged, this, &AppContainer::reduceMotionChanged);
}

std::unique_ptr<AppContainer> AppContainer::privateScope(AppContainer& outer)
{
    return std::unique_ptr<AppContainer>(new AppContainer(outer, BrowsingTables::inMemory()));
}

// A scope's entries (its children) go after its tables; none of them reads them on the way out.
AppContainer::~AppContainer() = default;

void AppContainer::setQmlInstance(AppContainer* container) { exposedContainer = container; }

AppContainer* AppContainer::qmlInstance() { return exposedContainer.data(); }

void AppContainer::setQmlInstanceFor(QQmlEngine* engine, AppContainer* container)
{
    engine->setProperty(kEngineContainer, QVariant::fromValue(QPointer<QObject>(container)));
}

AppContainer* AppContainer::qmlInstanceFor(QQmlEngine* engine)
{
    if (engine) {
        if (auto* scoped = qobject_cast<AppContainer*>(engine->property(kEngineContainer).value<QPointer<QObject>>())) {
            return scoped;
        }
    }
    return exposedContainer.data();
}

AppContainer* AppContainer::create(QQmlEngine* engine, QJSEngine*) { return cppOwnedSingleton(qmlInstanceFor(engine)); }

void AppContainer::requestPrivateWindow()
{
    if (m_outer) {
        m_outer->requestPrivateWindow();
        return;
    }
    emit privateWindowRequested();
}

ThemeModeController* AppContainer::themeMode() { return shared(&AppContainer::m_themeMode); }

ThemeController* AppContainer::theme() { return shared(&AppContainer::m_theme, themeMode(), m_options.systemDark); }

TabLayoutController* AppContainer::tabLayout() { return shared(&AppContainer::m_tabLayout); }

TabsSheetLayoutController* AppContainer::tabsSheetLayout() { return shared(&AppContainer::m_tabsSheetLayout); }

DefaultZoomController* AppContainer::defaultZoom() { return shared(&AppContainer::m_defaultZoom); }

SearchEngineController* AppContainer::searchEngine() { return shared(&AppContainer::m_searchEngine); }

MemoryPressureWatcher* AppContainer::memoryPressure()
{
    // One watcher for the process: the system's memory is the same for every window.
    if (m_outer) {
        return m_outer->memoryPressure();
    }
    if (!m_memoryPressure) {
        m_memoryPressure = m_options.memoryGauge ? new MemoryPressureWatcher(*m_options.memoryGauge, this)
                                                 : new MemoryPressureWatcher(systemMemoryGauge(), this);
    }
    return m_memoryPressure;
}

QuickImagePinController* AppContainer::quickImagePinned() { return shared(&AppContainer::m_quickImagePinned); }

QuickImageResolutionController* AppContainer::quickImageMinResolution()
{
    return shared(&AppContainer::m_quickImageMinResolution);
}

PageImagesGridColumnsController* AppContainer::pageImagesGridColumns()
{
    return shared(&AppContainer::m_pageImagesGridColumns);
}
LiveTabPagesController* AppContainer::liveTabPages() { return shared(&AppContainer::m_liveTabPages); }

WallpaperSelectionController* AppContainer::wallpaperSelection() { return shared(&AppContainer::m_wallpaperSelection); }

BoolSettingController* AppContainer::adBlockEnabled()
{
    return shared(&AppContainer::m_adBlockEnabled, settings::kAdBlock, true);
}

BoolSettingController* AppContainer::popupBlockEnabled()
{
    return shared(&AppContainer::m_popupBlockEnabled, settings::kPopupBlock, true);
}

BoolSettingController* AppContainer::recentCollapsed()
{
    return shared(&AppContainer::m_recentCollapsed, settings::kHomeRecentCollapsed, true);
}

BoolSettingController* AppContainer::verticalTabsPinned()
{
    return shared(&AppContainer::m_verticalTabsPinned, settings::kVerticalTabsPinned, false);
}

BoolSettingController* AppContainer::restoreLastSession()
{
    return shared(&AppContainer::m_restoreLastSession, settings::kRestoreLastSession, false);
}

BoolSettingController* AppContainer::wallpaperEnabled()
{
    return shared(&AppContainer::m_wallpaperEnabled, settings::kWallpaperEnabled, true);
}

WallpaperService* AppContainer::wallpaperService()
{
    return shared(&AppContainer::m_wallpaperService, ServiceEndpoint::base());
}

CurrentWallpaperController* AppContainer::currentWallpaper()
{
    if (m_outer) {
        return m_outer->currentWallpaper();
    }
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
    if (m_outer) {
        return m_outer->wallpaperCatalog();
    }
    if (!m_wallpaperCatalog) {
        lazy(m_wallpaperCatalog, wallpaperService());
        connect(wallpaperLifecycle(), &WallpaperLifecycle::resumed, m_wallpaperCatalog, &WallpaperValue::refresh);
    }
    return m_wallpaperCatalog;
}

TabsController* AppContainer::tabs() { return lazy(m_tabs, devPanelSessions(), browsingTables(), *tabPictures()); }

HistoryController* AppContainer::history() { return lazy(m_history, browsingTables()); }

TabPictures* AppContainer::tabPictures()
{
    return lazy(m_tabPictures, m_outer ? TabPictures::Keeping::Nowhere : TabPictures::Keeping::InProfile);
}

FavoritesController* AppContainer::favorites() { return shared(&AppContainer::m_favorites); }

BlacklistController* AppContainer::blacklist() { return shared(&AppContainer::m_blacklist); }

// Keyed by tab id, which each scope's tabs count on their own.
DevPanelSessionsController* AppContainer::devPanelSessions() { return lazy(m_devPanelSessions); }

DownloadHistoryService* AppContainer::downloadHistory()
{
    if (m_outer) {
        // The same folder; only the list is the window's own.
        return lazy(m_downloadHistory, m_outer->downloadHistory()->folder());
    }
    if (!m_downloadHistory) {
        lazy(m_downloadHistory, QString());
        m_downloadHistory->removeStaleParts();
    }
    return m_downloadHistory;
}

MediaDownloadQueue* AppContainer::mediaDownloadQueue()
{
    if (m_outer) {
        return m_outer->mediaDownloadQueue();
    }
    // The download service first: at its start it clears what a killed run left in the folder
    // that saved videos share with it, which must happen before any save of this run begins.
    downloadHistory();
    return lazy(m_mediaDownloadQueue);
}

AppUpdateService* AppContainer::appUpdateService()
{
    return shared(&AppContainer::m_appUpdateService, ServiceEndpoint::base());
}

WebProfile* AppContainer::webProfile()
{
    if (!m_webProfile && m_outer) {
        // The outer container's filter lists outlive the scope, and with it this profile.
        m_webProfile =
            new WebProfile(adBlockEnabled(), m_outer->activeFilters(), this, WebProfile::Storage::OffTheRecord);
    }
    if (!m_webProfile) {
        // Before the engine starts with this first profile: pages learn the theme only then. The
        // stored mode is read here, as the theme's controller publishes it only a turn later.
        const std::optional<QString> mode =
            LocalDb::isOpen() ? LocalDb::getSetting(QString::fromLatin1(settings::kThemeMode)) : std::nullopt;
        choosePageColorScheme(themeModeIsDark(
            prefs::enumFromName<prefs::AppThemeMode>(mode.value_or(QString())).value_or(prefs::AppThemeMode::system),
            m_options.systemDark));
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
    if (m_outer) {
        return m_outer->activeFilters();
    }
    webProfile();
    return m_activeFilters;
}

CredentialVaultController* AppContainer::credentialVault()
{
    if (m_outer) {
        return m_outer->credentialVault();
    }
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
    L10nController* installed = installedL10n();
    if (!installed) {
        throw StateError(QStringLiteral("Override l10nProvider in main"));
    }
    return installed;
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

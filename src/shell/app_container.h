#pragma once

#include "browser/filter_lists_controller.h"
#include "browser/filters/active_filters.h"
#include "browser/media/media_download_queue.h"
#include "browser/web_profile.h"
#include "core/browsing_tables.h"
#include "core/l10n_bundle.h"
#include "providers/blacklist_controller.h"
#include "providers/bool_setting_controller.h"
#include "providers/credential_vault_controller.h"
#include "providers/dev_panel_sessions_controller.h"
#include "providers/download_history_service.h"
#include "providers/favorites_controller.h"
#include "providers/history_controller.h"
#include "providers/int_setting_controller.h"
#include "providers/l10n_controller.h"
#include "providers/site_permissions_controller.h"
#include "providers/tabs_controller.h"
#include "providers/tabs_sheet_layout_controller.h"
#include "providers/text_setting_controller.h"
#include "providers/theme_controller.h"
#include "providers/theme_mode_controller.h"
#include "providers/wallpaper_controllers.h"
#include "services/app_update_service.h"
#include "services/memory_pressure_watcher.h"
#include "services/os_browser_integration.h"
#include "services/remote_locales.h"
#include "services/tab_pictures.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <memory>

class QJSEngine;
class QQmlEngine;

namespace brindle {

// Owns every controller of the process. Each is created on its first read and lives until exit;
// QML sees the container as the Providers singleton and reads the entries as properties.
// A private window's container is a nested scope of the process's: it holds its own web profile
// (off the record), tabs, history, developer sessions, tab pictures and downloads list, all in
// memory and gone with it; every other entry is the outer container's.
class AppContainer : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Providers)
    QML_SINGLETON
    Q_PROPERTY(brindle::ThemeModeController* themeModeProvider READ themeMode CONSTANT)
    Q_PROPERTY(brindle::ThemeController* themeProvider READ theme CONSTANT)
    Q_PROPERTY(brindle::TabLayoutController* tabLayoutProvider READ tabLayout CONSTANT)
    Q_PROPERTY(brindle::TabsSheetLayoutController* tabsSheetLayoutProvider READ tabsSheetLayout CONSTANT)
    Q_PROPERTY(brindle::SearchEngineController* searchEngineProvider READ searchEngine CONSTANT)
    Q_PROPERTY(brindle::QuickImagePinController* quickImagePinnedProvider READ quickImagePinned CONSTANT)
    Q_PROPERTY(brindle::DefaultZoomController* defaultZoomProvider READ defaultZoom CONSTANT)
    Q_PROPERTY(
        brindle::QuickImageResolutionController* quickImageMinResolutionProvider READ quickImageMinResolution CONSTANT)
    Q_PROPERTY(
        brindle::PageImagesGridColumnsController* pageImagesGridColumnsProvider READ pageImagesGridColumns CONSTANT)
    Q_PROPERTY(brindle::LiveTabPagesController* liveTabPagesProvider READ liveTabPages CONSTANT)
    Q_PROPERTY(brindle::WallpaperSelectionController* wallpaperSelectionProvider READ wallpaperSelection CONSTANT)
    Q_PROPERTY(brindle::BoolSettingController* adBlockEnabledProvider READ adBlockEnabled CONSTANT)
    Q_PROPERTY(brindle::BoolSettingController* popupBlockEnabledProvider READ popupBlockEnabled CONSTANT)
    Q_PROPERTY(brindle::BoolSettingController* recentCollapsedProvider READ recentCollapsed CONSTANT)
    Q_PROPERTY(brindle::BoolSettingController* verticalTabsPinnedProvider READ verticalTabsPinned CONSTANT)
    Q_PROPERTY(brindle::BoolSettingController* restoreLastSessionProvider READ restoreLastSession CONSTANT)
    Q_PROPERTY(brindle::BoolSettingController* wallpaperEnabledProvider READ wallpaperEnabled CONSTANT)
    Q_PROPERTY(brindle::CurrentWallpaperController* currentWallpaperProvider READ currentWallpaper CONSTANT)
    Q_PROPERTY(brindle::WallpaperCatalogController* wallpaperCatalogProvider READ wallpaperCatalog CONSTANT)
    Q_PROPERTY(brindle::TabsController* tabsProvider READ tabs CONSTANT)
    Q_PROPERTY(brindle::HistoryController* historyProvider READ history CONSTANT)
    Q_PROPERTY(brindle::FavoritesController* favoritesProvider READ favorites CONSTANT)
    Q_PROPERTY(brindle::BlacklistController* blacklistProvider READ blacklist CONSTANT)
    Q_PROPERTY(brindle::SitePermissionsController* sitePermissionsProvider READ sitePermissions CONSTANT)
    Q_PROPERTY(brindle::DevPanelSessionsController* devPanelSessionsProvider READ devPanelSessions CONSTANT)
    Q_PROPERTY(brindle::TabPictures* tabPicturesProvider READ tabPictures CONSTANT)
    Q_PROPERTY(brindle::DownloadHistoryService* downloadHistoryProvider READ downloadHistory CONSTANT)
    Q_PROPERTY(brindle::MediaDownloadQueue* mediaDownloadQueueProvider READ mediaDownloadQueue CONSTANT)
    Q_PROPERTY(brindle::AppUpdateService* appUpdateServiceProvider READ appUpdateService CONSTANT)
    Q_PROPERTY(brindle::RemoteLocales* localeCatalogProvider READ remoteLocales CONSTANT)
    Q_PROPERTY(brindle::WebProfile* webProfileProvider READ webProfile CONSTANT)
    Q_PROPERTY(brindle::FilterListsController* filterListsProvider READ filterLists CONSTANT)
    Q_PROPERTY(brindle::CredentialVaultController* credentialVaultProvider READ credentialVault CONSTANT)
    Q_PROPERTY(brindle::OsBrowserIntegration* osBrowserIntegrationProvider READ osIntegration CONSTANT)
    Q_PROPERTY(brindle::L10nController* l10nProvider READ installedL10n NOTIFY l10nInstalled)
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY reduceMotionChanged)

public:
    struct Options {
        bool systemDark = false;
        bool reduceMotion = false;
        // The vault's key store, owned by the caller; none: the operating system's own. Tests pass
        // an in-memory one so that they never touch the user's keyring.
        SecureKeyStore* keyStore = nullptr;
        // Where the system's memory figures are read, owned by the caller; none: the operating
        // system's own. Tests set the figures, since they cannot bring the machine short of memory.
        const MemoryGauge* memoryGauge = nullptr;
    };

    explicit AppContainer(Options options, QObject* parent = nullptr);
    // The nested scope of a private window; `outer` outlives it.
    static std::unique_ptr<AppContainer> privateScope(AppContainer& outer);
    ~AppContainer() override;

    // The container every QML engine created from now on sees as Providers (the program's own, or
    // a test's). Each engine asks afresh, so a test can start the application again with a new
    // container; the container stays owned by C++.
    static void setQmlInstance(AppContainer* container);
    static AppContainer* qmlInstance();
    static AppContainer* create(QQmlEngine* engine, QJSEngine* scriptEngine);
    // The container `engine` sees as Providers instead (a private window's scope), as long as
    // both live.
    static void setQmlInstanceFor(QQmlEngine* engine, AppContainer* container);
    // The container `engine` sees as Providers.
    static AppContainer* qmlInstanceFor(QQmlEngine* engine);

    ThemeModeController* themeMode();
    ThemeController* theme();
    TabLayoutController* tabLayout();
    TabsSheetLayoutController* tabsSheetLayout();
    SearchEngineController* searchEngine();
    QuickImagePinController* quickImagePinned();
    QuickImageResolutionController* quickImageMinResolution();
    DefaultZoomController* defaultZoom();
    PageImagesGridColumnsController* pageImagesGridColumns();
    LiveTabPagesController* liveTabPages();
    // Says when the system runs short of memory; it reads the gauge from its creation on.
    MemoryPressureWatcher* memoryPressure();
    WallpaperSelectionController* wallpaperSelection();
    BoolSettingController* adBlockEnabled();
    BoolSettingController* popupBlockEnabled();
    BoolSettingController* recentCollapsed();
    BoolSettingController* verticalTabsPinned();
    BoolSettingController* restoreLastSession();
    BoolSettingController* wallpaperEnabled();
    // The wallpaper catalogue on the service endpoint; both values below sync it afresh each
    // time they compute, and compute again when the application returns to the foreground.
    WallpaperService* wallpaperService();
    CurrentWallpaperController* currentWallpaper();
    WallpaperCatalogController* wallpaperCatalog();
    // What the first screen of a start does not need (the current wallpaper's sync and picture)
    // waits until `settleStartup`, and at the latest `longest` from now, so that it does not
    // compete with the first page's load. Called by main before the window is built; without it
    // nothing waits.
    void holdStartupWork(std::chrono::milliseconds longest);
    // The shell's first screen is complete: what was held begins.
    void settleStartup();

    TabsController* tabs();
    HistoryController* history();
    TabPictures* tabPictures();
    // The tables of the window's tabs, history and site zoom levels: the profile's, or a
    // private scope's in memory.
    BrowsingTables& browsingTables() { return m_browsingTables ? *m_browsingTables : BrowsingTables::profile(); }
    FavoritesController* favorites();
    BlacklistController* blacklist();
    SitePermissionsController* sitePermissions() { return lazy(m_sitePermissions, browsingTables()); }
    DevPanelSessionsController* devPanelSessions();
    // Its requests carry the web profile's user agent and cookies.
    DownloadHistoryService* downloadHistory();
    MediaDownloadQueue* mediaDownloadQueue();
    AppUpdateService* appUpdateService();
    RemoteLocales* remoteLocales() { return shared(&AppContainer::m_remoteLocales); }
    // Creating it starts the filter lists (their cache, then what is due).
    WebProfile* webProfile();
    // The filter lists in force, read by the profile's interceptor and the pages' element hiding.
    ActiveFilters* activeFilters();
    FilterListsController* filterLists() { return shared(&AppContainer::m_filterLists, activeFilters()); }
    // Created on first use, and opened from the key store right after (without waiting for it).
    CredentialVaultController* credentialVault();
    // Owned by main, which also owns its native side; null in tests that run without one.
    // A private window takes no addresses from the operating system: its scope has none.
    OsBrowserIntegration* osIntegration() const { return m_osIntegration; }
    void setOsIntegration(OsBrowserIntegration* integration) { m_osIntegration = integration; }

    // Throws StateError("Override l10nProvider in main") until the boot installed the bundle.
    L10nController* l10n();
    void installL10n(const L10nBundle& bundle);

    // A new private window, asked for from any window: the program's own container announces it.
    void requestPrivateWindow();

    // Desktop chrome from 640 logical pixels up, the phone layout below.
    Q_INVOKABLE bool isDesktopChrome(double windowWidth) const;

    // The system's brightness changed; reaches the theme whenever it is created.
    void setSystemDark(bool dark);

    bool reduceMotion() const { return m_outer ? m_outer->reduceMotion() : m_options.reduceMotion; }
    // The system's reduced-motion choice changed; every bird loader follows at once.
    void setReduceMotion(bool reduce);

signals:
    void l10nInstalled();
    void privateWindowRequested();
    void reduceMotionChanged();

private:
    AppContainer(AppContainer& outer, std::unique_ptr<BrowsingTables> tables);

    template <typename T, typename... Args> T* lazy(T*& slot, Args&&... args)
    {
        if (!slot) {
            slot = new T(std::forward<Args>(args)..., this);
        }
        return slot;
    }
    // An entry every scope shares: the outermost container holds it.
    template <typename T, typename... Args> T* shared(T* AppContainer::*slot, Args&&... args)
    {
        AppContainer* owner = m_outer ? m_outer : this;
        return owner->lazy(owner->*slot, std::forward<Args>(args)...);
    }
    L10nController* installedL10n() const { return m_outer ? m_outer->installedL10n() : m_l10n; }
    WallpaperLifecycle* wallpaperLifecycle() { return shared(&AppContainer::m_wallpaperLifecycle); }

    Options m_options;
    // The outer container of a nested scope; none for the process's own.
    AppContainer* m_outer = nullptr;
    // A scope's tabs and history; the process's own live in BrowsingTables::profile().
    std::unique_ptr<BrowsingTables> m_browsingTables;
    bool m_startupHeld = false;
    ThemeModeController* m_themeMode = nullptr;
    ThemeController* m_theme = nullptr;
    TabLayoutController* m_tabLayout = nullptr;
    TabsSheetLayoutController* m_tabsSheetLayout = nullptr;
    SearchEngineController* m_searchEngine = nullptr;
    QuickImagePinController* m_quickImagePinned = nullptr;
    QuickImageResolutionController* m_quickImageMinResolution = nullptr;
    DefaultZoomController* m_defaultZoom = nullptr;
    PageImagesGridColumnsController* m_pageImagesGridColumns = nullptr;
    LiveTabPagesController* m_liveTabPages = nullptr;
    MemoryPressureWatcher* m_memoryPressure = nullptr;
    WallpaperSelectionController* m_wallpaperSelection = nullptr;
    BoolSettingController* m_adBlockEnabled = nullptr;
    BoolSettingController* m_popupBlockEnabled = nullptr;
    BoolSettingController* m_recentCollapsed = nullptr;
    BoolSettingController* m_verticalTabsPinned = nullptr;
    BoolSettingController* m_restoreLastSession = nullptr;
    BoolSettingController* m_wallpaperEnabled = nullptr;
    WallpaperService* m_wallpaperService = nullptr;
    CurrentWallpaperController* m_currentWallpaper = nullptr;
    WallpaperCatalogController* m_wallpaperCatalog = nullptr;
    WallpaperLifecycle* m_wallpaperLifecycle = nullptr;
    TabsController* m_tabs = nullptr;
    HistoryController* m_history = nullptr;
    TabPictures* m_tabPictures = nullptr;
    FavoritesController* m_favorites = nullptr;
    BlacklistController* m_blacklist = nullptr;
    SitePermissionsController* m_sitePermissions = nullptr;
    DevPanelSessionsController* m_devPanelSessions = nullptr;
    DownloadHistoryService* m_downloadHistory = nullptr;
    MediaDownloadQueue* m_mediaDownloadQueue = nullptr;
    AppUpdateService* m_appUpdateService = nullptr;
    RemoteLocales* m_remoteLocales = nullptr;
    WebProfile* m_webProfile = nullptr;
    ActiveFilters* m_activeFilters = nullptr;
    FilterListsController* m_filterLists = nullptr;
    CredentialVaultController* m_credentialVault = nullptr;
    OsBrowserIntegration* m_osIntegration = nullptr;
    L10nController* m_l10n = nullptr;
};

} // namespace brindle

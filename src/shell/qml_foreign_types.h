#pragma once
// The types of the layers below that QML creates or is handed, declared for the Brindle module.
// Those layers know nothing of QML; these declarations make their types known to the engine, to
// the QML compiler and to qmllint (so that a view can declare a property of such a type), and keep
// QML from creating any of them. qmltyperegistrar matches a base class by its exact name, so the
// classes declared here name their brindle base classes with the namespace.

#include "browser/filter_lists_controller.h"
#include "browser/media/media_download_queue.h"
#include "browser/page_host.h"
#include "browser/page_host_certificates.h"
#include "browser/page_host_chrome.h"
#include "browser/page_host_credentials.h"
#include "browser/page_host_developer.h"
#include "browser/page_host_dialogs.h"
#include "browser/page_host_editing.h"
#include "browser/page_host_files.h"
#include "browser/page_host_find.h"
#include "browser/page_host_full_screen.h"
#include "browser/page_host_media.h"
#include "browser/page_host_navigation.h"
#include "browser/page_host_print.h"
#include "browser/page_host_sign_in.h"
#include "browser/page_host_zoom.h"
#include "browser/web_profile.h"
#include "core/l10n_bundle.h"
#include "core/theme/app_theme.h"
#include "core/theme/desktop_colors.h"
#include "providers/blacklist_controller.h"
#include "providers/bool_setting_controller.h"
#include "providers/browser_tab.h"
#include "providers/credential_vault_controller.h"
#include "providers/dev_panel_sessions_controller.h"
#include "providers/download_history_service.h"
#include "providers/favorites_controller.h"
#include "providers/history_controller.h"
#include "providers/int_setting_controller.h"
#include "providers/l10n_controller.h"
#include "providers/preference_enums.h"
#include "providers/site_permissions_controller.h"
#include "providers/tabs_controller.h"
#include "providers/tabs_sheet_layout_controller.h"
#include "providers/text_setting_controller.h"
#include "providers/theme_controller.h"
#include "providers/theme_mode_controller.h"
#include "providers/wallpaper_controllers.h"
#include "services/app_update_service.h"
#include "services/credential_vault.h"
#include "services/os_browser_integration.h"
#include "services/remote_locales.h"
#include "services/tab_pictures.h"

#include <QtQml/qqmlregistration.h>

namespace brindle::qml_foreign {

// The shell owns the page host; QML reaches it and its parts through the shell.
struct PageHostType {
    Q_GADGET
    QML_FOREIGN(brindle::PageHost)
    QML_NAMED_ELEMENT(PageHost)
    QML_UNCREATABLE("The shell owns the page host")
};

struct PageNavigationType {
    Q_GADGET
    QML_FOREIGN(brindle::PageNavigation)
    QML_ANONYMOUS
};

struct PageCredentialsType {
    Q_GADGET
    QML_FOREIGN(brindle::PageCredentials)
    QML_ANONYMOUS
};

struct PageDeveloperType {
    Q_GADGET
    QML_FOREIGN(brindle::PageDeveloper)
    QML_ANONYMOUS
};

struct PagePicturesType {
    Q_GADGET
    QML_FOREIGN(brindle::PagePictures)
    QML_ANONYMOUS
};

struct PageEditingType {
    Q_GADGET
    QML_FOREIGN(brindle::PageEditing)
    QML_ANONYMOUS
};

struct PageChromeType {
    Q_GADGET
    QML_FOREIGN(brindle::PageChrome)
    QML_ANONYMOUS
};

// Named for its enumerations; a part of the page host.
struct PageDialogsType {
    Q_GADGET
    QML_FOREIGN(brindle::PageDialogs)
    QML_NAMED_ELEMENT(PageDialogs)
    QML_UNCREATABLE("A part of the page host")
};

// Named for its enumerations; a part of the page host.
struct PageFilesType {
    Q_GADGET
    QML_FOREIGN(brindle::PageFiles)
    QML_NAMED_ELEMENT(PageFiles)
    QML_UNCREATABLE("A part of the page host")
};

// Named for its enumerations; a part of the page host.
struct PageCertificatesType {
    Q_GADGET
    QML_FOREIGN(brindle::PageCertificates)
    QML_NAMED_ELEMENT(PageCertificates)
    QML_UNCREATABLE("A part of the page host")
};

struct PageSignInType {
    Q_GADGET
    QML_FOREIGN(brindle::PageSignIn)
    QML_ANONYMOUS
};

struct PagePermissionsType {
    Q_GADGET
    QML_FOREIGN(brindle::PagePermissions)
    QML_ANONYMOUS
};

struct PageFullScreenType {
    Q_GADGET
    QML_FOREIGN(brindle::PageFullScreen)
    QML_ANONYMOUS
};

struct PageMenuType {
    Q_GADGET
    QML_FOREIGN(brindle::PageMenu)
    QML_NAMED_ELEMENT(PageMenu)
    QML_UNCREATABLE("A part of the page host")
};

struct PageFindType {
    Q_GADGET
    QML_FOREIGN(brindle::PageFind)
    QML_ANONYMOUS
};

struct PageZoomType {
    Q_GADGET
    QML_FOREIGN(brindle::PageZoom)
    QML_ANONYMOUS
};

struct PagePrintType {
    Q_GADGET
    QML_FOREIGN(brindle::PagePrint)
    QML_ANONYMOUS
};

struct PageAdShieldType {
    Q_GADGET
    QML_FOREIGN(brindle::PageAdShield)
    QML_ANONYMOUS
};

// Controllers, services and models, reached only through the container and the page host.
struct FilterListsControllerType {
    Q_GADGET
    QML_FOREIGN(brindle::FilterListsController)
    QML_NAMED_ELEMENT(FilterListsController)
    QML_UNCREATABLE("Only handed out to QML")
};

struct ThemeModeControllerType {
    Q_GADGET
    QML_FOREIGN(brindle::ThemeModeController)
    QML_NAMED_ELEMENT(ThemeModeController)
    QML_UNCREATABLE("Only handed out to QML")
};

struct ThemeControllerType {
    Q_GADGET
    QML_FOREIGN(brindle::ThemeController)
    QML_NAMED_ELEMENT(ThemeController)
    QML_UNCREATABLE("Only handed out to QML")
};

struct TabLayoutControllerType {
    Q_GADGET
    QML_FOREIGN(brindle::TabLayoutController)
    QML_NAMED_ELEMENT(TabLayoutController)
    QML_UNCREATABLE("Only handed out to QML")
};

struct TabsSheetLayoutControllerType {
    Q_GADGET
    QML_FOREIGN(brindle::TabsSheetLayoutController)
    QML_NAMED_ELEMENT(TabsSheetLayoutController)
    QML_UNCREATABLE("Only handed out to QML")
};

struct TextSettingControllerType {
    Q_GADGET
    QML_FOREIGN(brindle::TextSettingController)
    QML_NAMED_ELEMENT(TextSettingController)
    QML_UNCREATABLE("Only handed out to QML")
};

struct SearchEngineControllerType {
    Q_GADGET
    QML_FOREIGN(brindle::SearchEngineController)
    QML_NAMED_ELEMENT(SearchEngineController)
    QML_UNCREATABLE("Only handed out to QML")
};

struct WallpaperSelectionControllerType {
    Q_GADGET
    QML_FOREIGN(brindle::WallpaperSelectionController)
    QML_NAMED_ELEMENT(WallpaperSelectionController)
    QML_UNCREATABLE("Only handed out to QML")
};

struct BoolSettingControllerType {
    Q_GADGET
    QML_FOREIGN(brindle::BoolSettingController)
    QML_NAMED_ELEMENT(BoolSettingController)
    QML_UNCREATABLE("Only handed out to QML")
};

struct QuickImagePinControllerType {
    Q_GADGET
    QML_FOREIGN(brindle::QuickImagePinController)
    QML_NAMED_ELEMENT(QuickImagePinController)
    QML_UNCREATABLE("Only handed out to QML")
};

struct IntSettingControllerType {
    Q_GADGET
    QML_FOREIGN(brindle::IntSettingController)
    QML_NAMED_ELEMENT(IntSettingController)
    QML_UNCREATABLE("Only handed out to QML")
};

struct DefaultZoomControllerType {
    Q_GADGET
    QML_FOREIGN(brindle::DefaultZoomController)
    QML_NAMED_ELEMENT(DefaultZoomController)
    QML_UNCREATABLE("Only handed out to QML")
};

struct QuickImageResolutionControllerType {
    Q_GADGET
    QML_FOREIGN(brindle::QuickImageResolutionController)
    QML_NAMED_ELEMENT(QuickImageResolutionController)
    QML_UNCREATABLE("Only handed out to QML")
};

struct PageImagesGridColumnsControllerType {
    Q_GADGET
    QML_FOREIGN(brindle::PageImagesGridColumnsController)
    QML_NAMED_ELEMENT(PageImagesGridColumnsController)
    QML_UNCREATABLE("Only handed out to QML")
};

struct WallpaperValueType {
    Q_GADGET
    QML_FOREIGN(brindle::WallpaperValue)
    QML_NAMED_ELEMENT(WallpaperValue)
    QML_UNCREATABLE("Only handed out to QML")
};

struct CurrentWallpaperControllerType {
    Q_GADGET
    QML_FOREIGN(brindle::CurrentWallpaperController)
    QML_NAMED_ELEMENT(CurrentWallpaperController)
    QML_UNCREATABLE("Only handed out to QML")
};

struct WallpaperCatalogControllerType {
    Q_GADGET
    QML_FOREIGN(brindle::WallpaperCatalogController)
    QML_NAMED_ELEMENT(WallpaperCatalogController)
    QML_UNCREATABLE("Only handed out to QML")
};

struct ListControllerType {
    Q_GADGET
    QML_FOREIGN(brindle::ListController)
    QML_NAMED_ELEMENT(ListController)
    QML_UNCREATABLE("Only handed out to QML")
};

struct RecordListModelBaseType {
    Q_GADGET
    QML_FOREIGN(brindle::RecordListModelBase)
    QML_NAMED_ELEMENT(RecordListModelBase)
    QML_UNCREATABLE("Only handed out to QML")
};

struct TabsControllerType {
    Q_GADGET
    QML_FOREIGN(brindle::TabsController)
    QML_NAMED_ELEMENT(TabsController)
    QML_UNCREATABLE("Only handed out to QML")
};

struct HistoryControllerType {
    Q_GADGET
    QML_FOREIGN(brindle::HistoryController)
    QML_NAMED_ELEMENT(HistoryController)
    QML_UNCREATABLE("Only handed out to QML")
};

struct FavoritesControllerType {
    Q_GADGET
    QML_FOREIGN(brindle::FavoritesController)
    QML_NAMED_ELEMENT(FavoritesController)
    QML_UNCREATABLE("Only handed out to QML")
};

struct BlacklistControllerType {
    Q_GADGET
    QML_FOREIGN(brindle::BlacklistController)
    QML_NAMED_ELEMENT(BlacklistController)
    QML_UNCREATABLE("Only handed out to QML")
};

struct SitePermissionsControllerType {
    Q_GADGET
    QML_FOREIGN(brindle::SitePermissionsController)
    QML_NAMED_ELEMENT(SitePermissionsController)
    QML_UNCREATABLE("Only handed out to QML")
};

struct DevPanelSessionsControllerType {
    Q_GADGET
    QML_FOREIGN(brindle::DevPanelSessionsController)
    QML_NAMED_ELEMENT(DevPanelSessionsController)
    QML_UNCREATABLE("Only handed out to QML")
};

struct DownloadHistoryServiceType {
    Q_GADGET
    QML_FOREIGN(brindle::DownloadHistoryService)
    QML_NAMED_ELEMENT(DownloadHistoryService)
    QML_UNCREATABLE("Only handed out to QML")
};

struct CredentialVaultControllerType {
    Q_GADGET
    QML_FOREIGN(brindle::CredentialVaultController)
    QML_NAMED_ELEMENT(CredentialVaultController)
    QML_UNCREATABLE("Only handed out to QML")
};

struct L10nControllerType {
    Q_GADGET
    QML_FOREIGN(brindle::L10nController)
    QML_NAMED_ELEMENT(L10nController)
    QML_UNCREATABLE("Only handed out to QML")
};

struct AppUpdateServiceType {
    Q_GADGET
    QML_FOREIGN(brindle::AppUpdateService)
    QML_NAMED_ELEMENT(AppUpdateService)
    QML_UNCREATABLE("Only handed out to QML")
};

struct RemoteLocalesType {
    Q_GADGET
    QML_FOREIGN(brindle::RemoteLocales)
    QML_NAMED_ELEMENT(RemoteLocales)
    QML_UNCREATABLE("Only handed out to QML")
};

struct OsBrowserIntegrationType {
    Q_GADGET
    QML_FOREIGN(brindle::OsBrowserIntegration)
    QML_NAMED_ELEMENT(OsBrowserIntegration)
    QML_UNCREATABLE("Only handed out to QML")
};

struct MediaDownloadQueueType {
    Q_GADGET
    QML_FOREIGN(brindle::MediaDownloadQueue)
    QML_NAMED_ELEMENT(MediaDownloadQueue)
    QML_UNCREATABLE("Only handed out to QML")
};

struct TabPicturesType {
    Q_GADGET
    QML_FOREIGN(brindle::TabPictures)
    QML_NAMED_ELEMENT(TabPictures)
    QML_UNCREATABLE("Only handed out to QML")
};

struct WebProfileType {
    Q_GADGET
    QML_FOREIGN(brindle::WebProfile)
    QML_NAMED_ELEMENT(WebProfile)
    QML_UNCREATABLE("Only handed out to QML")
};

struct PageHostBridgeType {
    Q_GADGET
    QML_FOREIGN(brindle::PageHostBridge)
    QML_NAMED_ELEMENT(PageHostBridge)
    QML_UNCREATABLE("Only handed out to QML")
};

// Immutable records that QML reads as values.
struct L10nBundleType {
    Q_GADGET
    QML_FOREIGN(brindle::L10nBundle)
    QML_VALUE_TYPE(l10nBundle)
};

struct AppThemePaletteType {
    Q_GADGET
    QML_FOREIGN(brindle::AppThemePalette)
    QML_VALUE_TYPE(appThemePalette)
};

struct VeskDesktopColorsType {
    Q_GADGET
    QML_FOREIGN(brindle::VeskDesktopColors)
    QML_VALUE_TYPE(veskDesktopColors)
};

struct SavedCredentialType {
    Q_GADGET
    QML_FOREIGN(brindle::SavedCredential)
    QML_VALUE_TYPE(savedCredential)
};

struct BrowserTabType {
    Q_GADGET
    QML_FOREIGN(brindle::BrowserTab)
    QML_VALUE_TYPE(browserTab)
};

struct TabStateType {
    Q_GADGET
    QML_FOREIGN(brindle::TabState)
    QML_VALUE_TYPE(tabState)
};

struct HistoryItemType {
    Q_GADGET
    QML_FOREIGN(brindle::HistoryItem)
    QML_VALUE_TYPE(historyItem)
};

struct FavoriteItemType {
    Q_GADGET
    QML_FOREIGN(brindle::FavoriteItem)
    QML_VALUE_TYPE(favoriteItem)
};

struct BlacklistEntryType {
    Q_GADGET
    QML_FOREIGN(brindle::BlacklistEntry)
    QML_VALUE_TYPE(blacklistEntry)
};

struct SitePermissionEntryType {
    Q_GADGET
    QML_FOREIGN(brindle::SitePermissionEntry)
    QML_VALUE_TYPE(sitePermissionEntry)
};

struct DevConsoleEntryType {
    Q_GADGET
    QML_FOREIGN(brindle::DevConsoleEntry)
    QML_VALUE_TYPE(devConsoleEntry)
};

struct DownloadItemType {
    Q_GADGET
    QML_FOREIGN(brindle::DownloadItem)
    QML_VALUE_TYPE(downloadItem)
};

struct CredentialVaultStateType {
    Q_GADGET
    QML_FOREIGN(brindle::CredentialVaultState)
    QML_VALUE_TYPE(credentialVaultState)
};

struct MediaDownloadJobType {
    Q_GADGET
    QML_FOREIGN(brindle::MediaDownloadJob)
    QML_VALUE_TYPE(mediaDownloadJob)
};

} // namespace brindle::qml_foreign

// The enumerations of those records, by the names QML can read their values with.
namespace brindle::qml_foreign::DownloadStateEnums {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(brindle::DownloadStateNs)
QML_NAMED_ELEMENT(DownloadState)
} // namespace brindle::qml_foreign::DownloadStateEnums

namespace brindle::qml_foreign::MediaDownloadPhaseEnums {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(brindle::MediaDownloadPhaseNs)
QML_NAMED_ELEMENT(MediaDownloadPhase)
} // namespace brindle::qml_foreign::MediaDownloadPhaseEnums

namespace brindle::qml_foreign::PreferencesEnums {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(brindle::prefs)
QML_NAMED_ELEMENT(Preferences)
} // namespace brindle::qml_foreign::PreferencesEnums

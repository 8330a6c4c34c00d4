#pragma once

// Keys of the settings table. Each has at most one row; a missing row means the default.
namespace brindle::settings {

inline constexpr const char* kLocale = "locale";
inline constexpr const char* kThemeMode = "theme_mode";
inline constexpr const char* kTabLayout = "tab_layout";
inline constexpr const char* kTabsSheetLayout = "tabs_sheet_layout";
inline constexpr const char* kSearchEngine = "search_engine";
inline constexpr const char* kQuickImagePinned = "quick_image_pinned";
inline constexpr const char* kQuickImageMinResolution = "quick_image_min_resolution";
inline constexpr const char* kPageImagesGridColumns = "page_images_grid_columns";
inline constexpr const char* kLiveTabPages = "live_tab_pages";
inline constexpr const char* kWallpaperSelection = "wallpaper_selection";
inline constexpr const char* kAdBlock = "ad_block";
inline constexpr const char* kPopupBlock = "popup_block";
inline constexpr const char* kHomeRecentCollapsed = "home_recent_collapsed";
inline constexpr const char* kVerticalTabsPinned = "vertical_tabs_pinned";
inline constexpr const char* kRestoreLastSession = "restore_last_session";
inline constexpr const char* kWallpaperEnabled = "wallpaper_enabled";
// The zoom (in percent) of pages of sites without a level of their own.
inline constexpr const char* kDefaultZoom = "default_zoom";

} // namespace brindle::settings

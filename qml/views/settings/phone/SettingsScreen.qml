import QtQuick
import Brindle

// The settings on the phone layout, a full page: the product mark and version, then cards that
// switch the preferences in place, open the pages for passwords, blocked sites, languages and
// updates, and run the backup. Every switch shows what its controller holds and acts at once
// through SettingsActions, which reports failures as toasts. The back button or Escape closes it.
//   signal passwordsRequested(), blockListRequested(), filterListsRequested(),
//     sitePermissionsRequested(), languagesRequested(), updatesRequested():
//     that page is to open over this one.
PageFrame {
    id: page

    signal passwordsRequested()
    signal blockListRequested()
    signal filterListsRequested()
    signal sitePermissionsRequested()
    signal languagesRequested()
    signal updatesRequested()

    readonly property bool vertical: Providers.tabLayoutProvider.state !== "horizontal"
    readonly property bool wallpaperOn: Providers.wallpaperEnabledProvider.state
    readonly property int blockedSites: Providers.blacklistProvider.model.count
    readonly property string versionLine: page.l10n.t("version") + " " + actions.versionLabel

    title: page.l10n.t("settings")

    SettingsActions {
        id: actions
        container: Providers
        onExported: function (path) { AppToast.success(page, path) }
        onImported: AppToast.success(page, page.l10n.t("ok"))
        onErrorReported: function (message) { AppToast.error(page, message) }
    }

    OpenFileChooser {
        id: importChooser
        title: page.l10n.t("importData")
        nameFilters: ["JSON (*.json)"]
        folder: actions.exportFolder
        onChosen: function (file) { actions.importData(file) }
    }

    SettingsBackdrop {
        anchors.fill: parent
    }

    Flickable {
        id: scroller
        objectName: "settingsScroller"
        anchors.fill: parent
        contentHeight: content.implicitHeight + Units.pageMargins
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content
            x: (scroller.width - width) / 2
            width: Math.min(scroller.width - Units.pageMargins, Units.contentMaxWidth)
            topPadding: Units.mediumSpacing
            spacing: Units.itemSpacing

            SettingsAboutHero {
                anchors.horizontalCenter: parent.horizontalCenter
                bottomPadding: Units.compactSpacing
                title: page.l10n.t("appName")
                subtitle: page.versionLine
            }

            SettingsCard {
                objectName: "wallpaperCard"
                width: parent.width
                title: page.l10n.t("wallpaper")
                SettingsListToggle {
                    objectName: "wallpaperRow"
                    icon: "wallpaper"
                    iconTint: "#4FAE9B"
                    title: page.l10n.t("wallpaperEnabled")
                    subtitle: page.l10n.t("wallpaperEnabledSubtitle")
                    value: page.wallpaperOn
                    onToggled: function (value) { actions.setSwitch(Providers.wallpaperEnabledProvider, value) }
                }
                SoftDivider { visible: page.wallpaperOn }
                Loader {
                    objectName: "wallpaperPickerSlot"
                    width: parent.width
                    visible: page.wallpaperOn
                    active: page.wallpaperOn
                    sourceComponent: WallpaperPicker {}
                }
            }

            SettingsCard {
                objectName: "tabLayoutCard"
                width: parent.width
                title: page.l10n.t("tabLayout", "Tab layout")
                Row {
                    x: Units.itemSpacing
                    width: parent.width - 2 * Units.itemSpacing
                    spacing: Units.mediumSpacing
                    topPadding: Units.smallSpacing
                    bottomPadding: Units.mediumSpacing
                    LayoutChoice {
                        objectName: "layoutChoice_horizontal"
                        width: (parent.width - parent.spacing) / 2
                        label: page.l10n.t("tabLayoutHorizontal", "Horizontal")
                        selected: !page.vertical
                        onTapped: actions.setTabLayout("horizontal")
                    }
                    LayoutChoice {
                        objectName: "layoutChoice_vertical"
                        width: (parent.width - parent.spacing) / 2
                        label: page.l10n.t("tabLayoutVertical", "Vertical")
                        selected: page.vertical
                        onTapped: actions.setTabLayout("vertical")
                    }
                }
                SoftDivider { visible: page.vertical }
                SettingsListToggle {
                    objectName: "pinRow"
                    visible: page.vertical
                    icon: "push_pin"
                    iconTint: "#7C6FF0"
                    title: page.l10n.t("verticalTabsPinned", "Keep tab bar expanded")
                    subtitle: page.l10n.t("verticalTabsPinnedSubtitle", "Pin the vertical tabs so they stay open")
                    value: Providers.verticalTabsPinnedProvider.state
                    onToggled: function (value) { actions.setSwitch(Providers.verticalTabsPinnedProvider, value) }
                }
            }

            SettingsCard {
                objectName: "themeCard"
                width: parent.width
                title: page.l10n.t("theme")
                ThemePicker {
                    x: Units.itemSpacing
                    width: parent.width - 2 * Units.itemSpacing
                    topPadding: Units.smallSpacing
                    bottomPadding: Units.mediumSpacing
                    mode: actions.themeMode
                    labels: ({light: page.l10n.t("themeLight"), dark: page.l10n.t("themeDark"), system: page.l10n.t("themeSystem")})
                    onChosen: function (mode) { actions.setThemeMode(mode) }
                }
                PlainText {
                    objectName: "pagesThemeNote"
                    visible: actions.pagesThemeAfterRestart
                    x: 14
                    width: parent.width - 28
                    bottomPadding: 10
                    text: page.l10n.t("pagesThemeAfterRestart")
                    color: Theme.muted
                    font: Providers.themeProvider.ui(12.5)
                    wrapMode: Text.WordWrap
                }
            }

            SettingsCard {
                objectName: "defaultZoomCard"
                width: parent.width
                SegmentedChoice {
                    objectName: "defaultZoomChoice"
                    x: 14
                    width: parent.width - 28
                    topPadding: 12
                    bottomPadding: 12
                    title: page.l10n.t("defaultZoom")
                    value: String(Providers.defaultZoomProvider.state)
                    options: actions.defaultZoomOptions(page.l10n.t("zoomLevel"))
                    onSelected: function (value) { actions.setDefaultZoom(Number(value)) }
                }
            }

            SettingsCard {
                width: parent.width
                SettingsListToggle {
                    objectName: "adBlockRow"
                    icon: "shield"
                    iconTint: "#4C9F70"
                    title: page.l10n.t("adBlock")
                    subtitle: page.l10n.t("adBlockSubtitle")
                    value: Providers.adBlockEnabledProvider.state
                    onToggled: function (value) { actions.setSwitch(Providers.adBlockEnabledProvider, value) }
                }
                SoftDivider {}
                SettingsListRow {
                    objectName: "filterListsRow"
                    icon: "filter_list"
                    iconTint: "#4C9F70"
                    title: page.l10n.t("filterLists", "Filter lists")
                    subtitle: Providers.filterListsProvider.model.count === 0
                              ? page.l10n.t("filterListsEmpty", "No filter lists")
                              : Providers.filterListsProvider.model.count + " · " + page.l10n.t("filterListsSubtitle", "Lists of ads and trackers the ad blocker also refuses")
                    onTapped: page.filterListsRequested()
                }
                SoftDivider {}
                SettingsListToggle {
                    objectName: "popupBlockRow"
                    icon: "north_east"
                    iconTint: "#E38B4F"
                    title: page.l10n.t("popupBlock")
                    subtitle: "Ask before a page opens another tab"
                    value: Providers.popupBlockEnabledProvider.state
                    onToggled: function (value) { actions.setSwitch(Providers.popupBlockEnabledProvider, value) }
                }
                SoftDivider {}
                SettingsListToggle {
                    objectName: "restoreRow"
                    icon: "history"
                    iconTint: "#5A9BE0"
                    title: page.l10n.t("restoreLastSession")
                    subtitle: page.l10n.t("restoreLastSessionSubtitle")
                    value: Providers.restoreLastSessionProvider.state
                    onToggled: function (value) { actions.setSwitch(Providers.restoreLastSessionProvider, value) }
                }
            }

            SettingsCard {
                width: parent.width
                SettingsListRow {
                    objectName: "passwordsRow"
                    icon: "key"
                    iconTint: "#D79A2B"
                    title: page.l10n.t("passwords")
                    subtitle: page.l10n.t("passwordsSubtitle")
                    onTapped: page.passwordsRequested()
                }
                SoftDivider {}
                SettingsListRow {
                    objectName: "defaultBrowserRow"
                    icon: "open_in_browser"
                    iconTint: "#7C6FF0"
                    title: page.l10n.t("defaultBrowser")
                    subtitle: page.l10n.t("defaultBrowserSubtitle")
                    onTapped: actions.requestDefaultBrowser()
                }
                SoftDivider {}
                SettingsListRow {
                    objectName: "blacklistRow"
                    icon: "block"
                    iconTint: "#D2618E"
                    title: page.l10n.t("blacklist")
                    subtitle: page.blockedSites === 0 ? page.l10n.t("noBlacklist") : page.l10n.plural("blockedCount", page.blockedSites)
                    onTapped: page.blockListRequested()
                }
                SoftDivider {}
                SettingsListRow {
                    objectName: "sitePermissionsRow"
                    icon: "admin_panel_settings"
                    iconTint: "#5A9BE0"
                    title: page.l10n.t("sitePermissions", "Site permissions")
                    subtitle: page.l10n.t("sitePermissionsRowSubtitle", "Notifications, location, camera and more")
                    onTapped: page.sitePermissionsRequested()
                }
                SoftDivider {}
                SettingsListRow {
                    objectName: "languagesRow"
                    icon: "language"
                    iconTint: "#3F9BC8"
                    title: page.l10n.t("languages")
                    subtitle: "Download or import a language pack"
                    onTapped: page.languagesRequested()
                }
            }

            SettingsCard {
                width: parent.width
                SettingsListRow {
                    objectName: "exportRow"
                    icon: "upload"
                    iconTint: "#4FAE9B"
                    title: page.l10n.t("exportData")
                    subtitle: "Save favorites and settings to a file"
                    onTapped: actions.exportData()
                }
                SoftDivider {}
                SettingsListRow {
                    objectName: "importRow"
                    icon: "download"
                    iconTint: "#9C7CE8"
                    title: page.l10n.t("importData")
                    subtitle: "Restore a Brindle Browser backup"
                    onTapped: importChooser.open()
                }
            }

            SettingsCard {
                width: parent.width
                SettingsListRow {
                    objectName: "updatesRow"
                    icon: "system_update"
                    iconTint: "#5A9BE0"
                    title: page.l10n.t("updates")
                    subtitle: page.l10n.t("checkUpdates")
                    onTapped: page.updatesRequested()
                }
            }

            Column {
                objectName: "settingsFooter"
                anchors.horizontalCenter: parent.horizontalCenter
                topPadding: Units.compactSpacing
                spacing: Units.hairSpacing
                PlainText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: page.l10n.t("appName")
                    color: Theme.ink
                    font: Theme.textStyle(Theme.labelSize, Theme.boldWeight)
                }
                PlainText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: page.versionLine
                    color: Theme.muted
                    font: Theme.textStyle(Theme.detailSize, Theme.normalWeight)
                }
                PlainText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: page.l10n.t("madeByPell")
                    color: Theme.accent
                    font: Theme.textStyle(Theme.detailSize, Theme.mediumWeight)
                }
            }
        }
    }
}

import QtQuick
import Brindle

// The desktop settings: a 400-wide floating panel at the top right, as tall as the space below
// the chrome, listing every setting in five sections. Switches and choices act at once through
// SettingsActions; rows whose pages the browser does not have yet are shown disabled.
//   signal closeRequested()
//   signal blockListRequested(), filterListsRequested(), sitePermissionsRequested(),
//     languagesRequested(), updatesRequested(), passwordsRequested():
//     that page is to open
//   over the browser.
FocusScope {
    id: panel

    signal closeRequested()
    signal blockListRequested()
    signal filterListsRequested()
    signal sitePermissionsRequested()
    signal languagesRequested()
    signal updatesRequested()
    signal passwordsRequested()

    readonly property var l10n: Providers.l10nProvider.state
    readonly property bool vertical: Providers.tabLayoutProvider.state !== "horizontal"
    readonly property int blockedSites: Providers.blacklistProvider.model.count

    function t(key, english) { return panel.l10n.t(key, english) }

    width: Units.settingsPanelWidth

    SettingsActions {
        id: actions
        container: Providers
        onExported: function (path) { AppToast.success(panel, panel.t("exportData", "Export data") + ": " + path) }
        onImported: AppToast.success(panel, panel.t("ok", "OK"))
        onErrorReported: function (message) { AppToast.error(panel, message) }
    }

    OpenFileChooser {
        id: importChooser
        objectName: "importChooser"
        title: panel.t("importData", "Import data")
        nameFilters: ["JSON (*.json)"]
        folder: actions.exportFolder
        onChosen: function (file) { actions.importData(file) }
    }

    PanelShadow {
        anchors.fill: parent
        radius: surface.radius
        color: Theme.shadow
    }

    Card {
        id: surface
        anchors.fill: parent
        radius: Units.cardRadius
        border.width: Units.hairline
        border.color: Theme.hairline
        clip: true

        Item {
            id: header
            width: parent.width
            height: Units.panelHeaderHeight

            PlainText {
                anchors.left: parent.left
                anchors.leftMargin: Units.sectionSpacing
                anchors.right: close.left
                anchors.verticalCenter: parent.verticalCenter
                text: panel.t("settings", "Settings")
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: Theme.panelTitleSize
                font.weight: Theme.strongWeight
                color: Theme.ink
            }

            Rectangle {
                id: close
                objectName: "settingsClose"
                anchors.right: parent.right
                anchors.rightMargin: Units.textSpacing
                anchors.verticalCenter: parent.verticalCenter
                width: Units.closeButtonSize
                height: Units.closeButtonSize
                radius: Units.smallRadius
                color: closeMouse.containsMouse ? Theme.controlHover : "transparent"
                Accessible.role: Accessible.Button
                Accessible.name: panel.t("close", "Close")
                Accessible.onPressAction: panel.closeRequested()
                MaterialIcon { anchors.centerIn: parent; name: "close"; size: Units.smallIconSize; color: Theme.ink }
                MouseArea { id: closeMouse; anchors.fill: parent; hoverEnabled: true; onClicked: panel.closeRequested() }
            }
        }

        Flickable {
            anchors.top: header.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            contentHeight: sections.implicitHeight + Units.hugeSpacing
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: sections
                x: Units.gutter
                width: parent.width - 2 * Units.gutter
                spacing: Units.sectionSpacing

                SettingsSection {
                    width: parent.width
                    title: panel.t("appearance", "Appearance")

                    Column {
                        width: parent.width
                        padding: Units.largeSpacing
                        spacing: Units.itemSpacing
                        SegmentedChoice {
                            objectName: "themeChoice"
                            width: parent.width - 2 * Units.largeSpacing
                            title: panel.t("theme", "Theme")
                            value: actions.themeMode
                            options: [{value: "light", label: panel.t("themeLight", "Light")},
                                      {value: "dark", label: panel.t("themeDark", "Dark")},
                                      {value: "system", label: panel.t("themeSystem", "System")}]
                            onSelected: function (value) { actions.setThemeMode(value) }
                        }
                        PlainText {
                            objectName: "pagesThemeNote"
                            visible: actions.pagesThemeAfterRestart
                            width: parent.width - 24
                            text: panel.t("pagesThemeAfterRestart", "Pages take the new theme after a restart")
                            color: Theme.muted
                            font: Providers.themeProvider.ui(12.5)
                            wrapMode: Text.WordWrap
                        }
                        SegmentedChoice {
                            objectName: "tabLayoutChoice"
                            width: parent.width - 2 * Units.largeSpacing
                            title: panel.t("tabLayout", "Tab layout")
                            value: panel.vertical ? "vertical" : "horizontal"
                            options: [{value: "horizontal", label: panel.t("tabLayoutHorizontal", "Horizontal")},
                                      {value: "vertical", label: panel.t("tabLayoutVertical", "Vertical")}]
                            onSelected: function (value) { actions.setTabLayout(value) }
                        }
                        SegmentedChoice {
                            objectName: "defaultZoomChoice"
                            width: parent.width - 24
                            title: panel.t("defaultZoom", "Default zoom")
                            value: String(Providers.defaultZoomProvider.state)
                            options: actions.defaultZoomOptions(panel.t("zoomLevel", "%1 %"))
                            onSelected: function (value) { actions.setDefaultZoom(Number(value)) }
                        }
                    }
                    ToggleRow {
                        objectName: "pinRow"
                        width: parent.width
                        visible: panel.vertical
                        height: visible ? implicitHeight : 0
                        icon: "push_pin"
                        title: panel.t("verticalTabsPinned", "Keep tab bar expanded")
                        subtitle: panel.t("verticalTabsPinnedSubtitle", "Pin the vertical tabs so they stay open")
                        value: Providers.verticalTabsPinnedProvider.state
                        onToggled: function (value) { actions.setSwitch(Providers.verticalTabsPinnedProvider, value) }
                    }
                    ToggleRow {
                        objectName: "wallpaperRow"
                        width: parent.width
                        icon: "image"
                        title: panel.t("wallpaperEnabled", "Show wallpaper")
                        subtitle: panel.t("wallpaperEnabledSubtitle", "Turn off for a solid theme background")
                        value: Providers.wallpaperEnabledProvider.state
                        onToggled: function (value) { actions.setSwitch(Providers.wallpaperEnabledProvider, value) }
                    }
                    // Built only while wallpapers are shown: the catalogue syncs when it is built.
                    Loader {
                        x: Units.largeSpacing
                        width: parent.width - 2 * Units.largeSpacing
                        active: Providers.wallpaperEnabledProvider.state
                        sourceComponent: WallpaperPicker {
                            objectName: "wallpaperPicker"
                            bottomPadding: Units.mediumSpacing
                        }
                    }
                }

                SettingsSection {
                    width: parent.width
                    title: panel.t("privacy", "Privacy")
                    ToggleRow {
                        objectName: "adBlockRow"
                        width: parent.width
                        icon: "shield"
                        title: panel.t("adBlock", "Ad blocker")
                        subtitle: panel.t("adBlockSubtitle", "Block known advertising and tracking requests")
                        value: Providers.adBlockEnabledProvider.state
                        onToggled: function (value) { actions.setSwitch(Providers.adBlockEnabledProvider, value) }
                    }
                    ListRow {
                        objectName: "filterListsRow"
                        width: parent.width
                        icon: "filter_list"
                        title: panel.t("filterLists", "Filter lists")
                        subtitle: Providers.filterListsProvider.model.count === 0
                                  ? panel.t("filterListsEmpty", "No filter lists")
                                  : panel.t("filterListsSubtitle", "Lists of ads and trackers the ad blocker also refuses")
                        trailingText: Providers.filterListsProvider.model.count > 0 ? String(Providers.filterListsProvider.model.count) : ""
                        onTapped: panel.filterListsRequested()
                    }
                    ToggleRow {
                        objectName: "popupBlockRow"
                        width: parent.width
                        icon: "north_east"
                        title: panel.t("popupBlock", "Popup prevention")
                        subtitle: panel.t("popupBlockSubtitle", "Ask before a page opens another tab")
                        value: Providers.popupBlockEnabledProvider.state
                        onToggled: function (value) { actions.setSwitch(Providers.popupBlockEnabledProvider, value) }
                    }
                    ListRow {
                        objectName: "blacklistRow"
                        width: parent.width
                        icon: "block"
                        title: panel.t("blacklist", "Blocked sites")
                        subtitle: panel.blockedSites === 0 ? panel.t("noBlacklist", "No blocked sites")
                                                           : panel.l10n.plural("blockedCount", panel.blockedSites, "%1 blocked site", "%1 blocked sites")
                        onTapped: panel.blockListRequested()
                    }
                    ListRow {
                        objectName: "sitePermissionsRow"
                        width: parent.width
                        icon: "admin_panel_settings"
                        title: panel.t("sitePermissions", "Site permissions")
                        subtitle: panel.t("sitePermissionsRowSubtitle", "Notifications, location, camera and more")
                        trailingText: Providers.sitePermissionsProvider.model.count > 0 ? String(Providers.sitePermissionsProvider.model.count) : ""
                        onTapped: panel.sitePermissionsRequested()
                    }
                    ListRow {
                        objectName: "passwordsRow"
                        width: parent.width
                        icon: "key"
                        title: panel.t("passwords", "Passwords")
                        subtitle: panel.t("passwordsSubtitle", "Encrypted local storage and secure autofill")
                        onTapped: panel.passwordsRequested()
                    }
                }

                SettingsSection {
                    width: parent.width
                    title: panel.t("browsing", "Browsing")
                    ToggleRow {
                        objectName: "restoreRow"
                        width: parent.width
                        icon: "history"
                        title: panel.t("restoreLastSession", "Restore last session")
                        subtitle: panel.t("restoreLastSessionSubtitle", "Reopen tabs from your previous session")
                        value: Providers.restoreLastSessionProvider.state
                        onToggled: function (value) { actions.setSwitch(Providers.restoreLastSessionProvider, value) }
                    }
                    ListRow {
                        objectName: "languagesRow"
                        width: parent.width
                        icon: "language"
                        title: panel.t("languages", "Languages")
                        subtitle: panel.t("downloadLanguagePack", "Download or import a language pack")
                        trailingText: panel.l10n.locale
                        onTapped: panel.languagesRequested()
                    }
                    ListRow {
                        objectName: "defaultBrowserRow"
                        width: parent.width
                        icon: "open_in_browser"
                        title: panel.t("defaultBrowser", "Default browser")
                        subtitle: panel.t("defaultBrowserSubtitle", "Make Brindle Browser your default browser")
                        onTapped: actions.requestDefaultBrowser()
                    }
                }

                SettingsSection {
                    width: parent.width
                    title: panel.t("data", "Data")
                    ListRow {
                        objectName: "exportRow"
                        width: parent.width
                        icon: "upload"
                        title: panel.t("exportData", "Export data")
                        subtitle: panel.t("exportDataSubtitle", "Save favorites and settings to a file")
                        onTapped: actions.exportData()
                    }
                    ListRow {
                        objectName: "importRow"
                        width: parent.width
                        icon: "download"
                        title: panel.t("importData", "Import data")
                        subtitle: panel.t("importDataSubtitle", "Restore a Brindle Browser backup")
                        onTapped: importChooser.open()
                    }
                }

                SettingsSection {
                    width: parent.width
                    title: panel.t("about", "About")
                    ListRow {
                        objectName: "updatesRow"
                        width: parent.width
                        icon: "refresh"
                        title: panel.t("updates", "Updates")
                        subtitle: actions.versionLabel + " · " + panel.t("checkUpdates", "Check for updates")
                        onTapped: panel.updatesRequested()
                    }
                }
            }
        }
    }
}

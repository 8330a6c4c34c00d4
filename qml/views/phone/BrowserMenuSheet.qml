pragma ComponentBehavior: Bound

import QtQuick
import Brindle

// The phone menu: a header with a sparkle and the menu's name, the tiles in two columns and
// the wide settings tile. The page's own tiles are dimmed on the home board. Every tile first
// closes the sheet (the shell does), then its action runs.
//   hasPage: a page (not the home board) is shown.   historyEnabled: the history screen exists.
//   shieldShown: the site shield's card above the tiles (a page, with the ad blocker on), with
//   site, blockedCount and siteAdsBlocked (its switch).
//   signal actionTriggered(action) with the same action names as the desktop menu;
//   siteAdsToggled(blocked) (the shield's switch), filterListsRequested() (its link).
Column {
    id: menu

    property bool hasPage: false
    property bool historyEnabled: true
    property bool shieldShown: false
    property string site
    property int blockedCount: 0
    property bool siteAdsBlocked: true

    signal actionTriggered(string action)
    signal siteAdsToggled(bool blocked)
    signal filterListsRequested()

    readonly property var l10n: Providers.l10nProvider.state
    readonly property bool dark: Providers.themeProvider.isDark

    function tile(key, english, icon, tint, enabled, action) {
        return {label: l10n.t(key, english), icon: icon, tint: tint, enabled: enabled, action: action}
    }

    readonly property var tiles: [
        tile("home", "Home", "home", "#DFF1F7", true, "home"),
        tile("addToFavorites", "Add to favorites", "star", "#F7DDCB", true, "addFavorite"),
        tile("pageSource", "Page source", "code", "#DFF1F7", hasPage, "pageSource"),
        tile("developerTools", "Developer tools", "developer_mode", "#E4DDF6", hasPage, "developerTools"),
        tile("listImages", "Page images", "image", "#CDEBDD", hasPage, "images"),
        tile("listVideos", "Page videos", "video_collection", "#E4DDF6", hasPage, "videos"),
        tile("history", "History", "history", "#FBEAF2", historyEnabled, "history"),
        tile("downloads", "Downloads", "download", "#CDEBDD", true, "downloads"),
        tile("findInPage", "Find in page", "search", "#DFF1F7", hasPage, "find"),
        tile("saveAsPdf", "Save as PDF", "picture_as_pdf", "#F7DDCB", hasPage, "savePdf"),
        tile("newPrivateWindow", "New private window", "visibility_off", "#E4DDF6", true, "privateWindow")
    ]

    spacing: 12
    leftPadding: 16
    rightPadding: 16
    bottomPadding: 16

    Row {
        spacing: 10
        height: 36
        MaterialIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "auto_awesome"
            size: 22
            color: "#7C6FF0"
        }
        PlainText {
            anchors.verticalCenter: parent.verticalCenter
            text: menu.l10n.t("menu", "Menu")
            color: menu.dark ? "#F2EDF6" : "#28313D"
            font: Providers.themeProvider.ui(18, Font.Bold)
        }
    }

    Rectangle {
        objectName: "phoneSiteShield"
        visible: menu.shieldShown
        width: grid.width
        height: shieldCard.implicitHeight + 28
        radius: 20
        color: menu.dark ? Qt.rgba(0x3A / 255, 0x35 / 255, 0x42 / 255, 0.9) : Qt.rgba(0xE4 / 255, 0xDD / 255, 0xF6 / 255, 0.62)

        SiteShieldCard {
            id: shieldCard
            x: 14
            y: 14
            width: parent.width - 28
            site: menu.site
            blockedCount: menu.blockedCount
            blocking: menu.siteAdsBlocked
            onBlockingToggled: blocked => menu.siteAdsToggled(blocked)
            onFilterListsRequested: menu.filterListsRequested()
        }
    }

    Grid {
        id: grid
        columns: 2
        spacing: 10
        width: menu.width - menu.leftPadding - menu.rightPadding
        Repeater {
            model: menu.tiles
            MenuTile {
                required property var modelData
                objectName: "menuTile_" + modelData.action
                width: (grid.width - grid.spacing) / 2
                icon: modelData.icon
                tint: modelData.tint
                label: modelData.label
                enabled: modelData.enabled
                onActivated: menu.actionTriggered(modelData.action)
            }
        }
    }

    MenuTile {
        objectName: "menuTile_settings"
        width: grid.width
        wide: true
        icon: "tune"
        tint: "#F1CFE0"
        label: menu.l10n.t("settings", "Settings")
        onActivated: menu.actionTriggered("settings")
    }
}

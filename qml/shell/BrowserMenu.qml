import QtQuick
import Brindle

// The desktop browser menu: the menu card at the top right over a click-away layer.
Item {
    id: menu

    property real topOffset: 90
    property bool hasPage: false
    // Whether the page's site may show ads (its filter list rules are off there).
    property bool siteAdsAllowed: false
    readonly property bool isOpen: visible
    readonly property var l10n: Providers.l10nProvider.state

    signal actionTriggered(string action)

    function open() {
        visible = true
        card.focusFirstRow()
    }
    function close() { visible = false }

    function entry(icon, key, english, enabled, action) {
        return {icon: icon, label: l10n.t(key, english), enabled: enabled, action: action}
    }

    visible: false
    z: 50

    MouseArea {
        anchors.fill: parent
        Accessible.ignored: true
        onPressed: menu.close()
    }

    DesktopMenuCard {
        id: card
        objectName: "menuCard"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: menu.topOffset
        anchors.rightMargin: 10
        maxHeight: menu.height - menu.topOffset - 16
        opacity: menu.visible ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 120; easing.type: Easing.OutCubic } }
        groups: [
            [menu.entry("home", "home", "Home", true, "home"),
             menu.entry("refresh", "reloadPage", "Reload", menu.hasPage, "reload")],
            [menu.entry("star", "addToFavorites", "Add to favorites", menu.hasPage, "addFavorite"),
             menu.entry("image", "listImages", "Page images", menu.hasPage, "images"),
             menu.entry("ondemand_video", "listVideos", "Page videos", menu.hasPage, "videos"),
             menu.entry("code", "pageSource", "Page source", menu.hasPage, "pageSource"),
             menu.siteAdsAllowed ? menu.entry("shield", "blockAdsOnSite", "Block ads on this site", menu.hasPage, "siteAds")
                                 : menu.entry("visibility", "allowAdsOnSite", "Allow ads on this site", menu.hasPage, "siteAds"),
             menu.entry("developer_mode", "developerTools", "Developer tools", menu.hasPage, "developerTools"),
             menu.entry("search", "findInPage", "Find in page", menu.hasPage, "find"),
             menu.entry("picture_as_pdf", "saveAsPdf", "Save as PDF", menu.hasPage, "savePdf")],
            [menu.entry("history", "history", "History", true, "history"),
             menu.entry("download", "downloads", "Downloads", true, "downloads"),
             menu.entry("tab", "tabOverview", "All tabs", true, "tabs"),
             menu.entry("restore_page", "reopenClosedTab", "Reopen closed tab",
                        Providers.tabsProvider.canReopenClosedTab, "reopenTab"),
             menu.entry("visibility_off", "newPrivateWindow", "New private window", true, "privateWindow")],
            [menu.entry("settings", "settings", "Settings", true, "settings")]
        ]
        onEntryTriggered: function (groupIndex, entryIndex, action) {
            menu.close()
            menu.actionTriggered(action)
        }
    }
}

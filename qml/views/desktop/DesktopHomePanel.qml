import QtQuick
import Brindle

// What the desktop layout shows in place of the page on the home tab: the app's mark with a
// search prompt, the favourite tiles (the first 12) and the recent sites, in a centred
// scrolling column at most 640 wide, over a scrim that fades into the background.
// Inputs:
//   appName, searchHint, recentLabel (recent), addLabel (addFavorite), openLabel (openFavorite),
//   removeLabel (removeFavorite): texts.
//   favorites: FavoriteItem list (array or FavoritesController.model).
//   history: HistoryItem list, newest first (array or HistoryController.model).
//   recentCollapsed: the home_recent_collapsed preference.
//   privateTitle, privateText: a private window's note under the mark (none when empty).
// Signals: focusAddress(), openFavorite(url), removeFavorite(favoriteId), addFavorite(),
//   openAddress(url), recentCollapsedToggled(collapsed) with the new value.
Item {
    id: panel

    property string appName
    property string searchHint
    property string recentLabel
    property string addLabel
    property string openLabel
    property string removeLabel
    property var favorites: []
    property var history: []
    property bool recentCollapsed: false
    property string privateTitle
    property string privateText

    signal focusAddress()
    signal openFavorite(string url)
    signal removeFavorite(var favoriteId)
    signal addFavorite()
    signal openAddress(string url)
    signal recentCollapsedToggled(bool collapsed)

    DesktopHomeModel {
        id: home
        favorites: panel.favorites
        history: panel.history
    }

    HomeScrim {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        windowHeight: panel.Window.height > 0 ? panel.Window.height : panel.height
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.y + column.implicitHeight + 48
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            x: (scroller.width - width) / 2
            y: ChromeLogic.homeTopGap(scroller.height)
            width: Math.min(640, scroller.width - 48)
            spacing: 34

            HomeLockup {
                width: parent.width
                appName: panel.appName
                searchHint: panel.searchHint
                onSearchRequested: panel.focusAddress()
            }

            PrivateHomeNote {
                visible: panel.privateText !== ""
                width: parent.width
                title: panel.privateTitle
                text: panel.privateText
            }

            FavoriteWells {
                objectName: "favoriteWells"
                width: parent.width
                tiles: home.favoriteTiles
                addLabel: panel.addLabel
                openLabel: panel.openLabel
                removeLabel: panel.removeLabel
                onOpenFavorite: url => panel.openFavorite(url)
                onRemoveFavorite: id => panel.removeFavorite(id)
                onAddFavorite: panel.addFavorite()
            }

            RecentBlock {
                objectName: "recentBlock"
                visible: home.recent.length > 0
                width: parent.width
                label: panel.recentLabel
                items: home.recent
                collapsed: panel.recentCollapsed
                onToggle: collapsed => panel.recentCollapsedToggled(collapsed)
                onOpen: url => panel.openAddress(url)
            }
        }
    }
}

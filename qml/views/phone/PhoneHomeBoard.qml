pragma ComponentBehavior: Bound

import QtQuick
import Brindle

// What the phone layout shows on the home tab: a header card with the app's name and the
// settings glyph, a card of the first 8 favourites with the add row, and a card of the 5
// newest history entries (absent without history), as glass cards over the mesh backdrop.
//   appName, addLabel (addFavorite), settingsLabel, openLabel (openFavorite), removeLabel
//   (removeFavorite): texts.
//   favorites: FavoriteItem list; history: HistoryItem list, newest first (arrays or models).
//   topInset, bottomInset: room kept clear for the bars drawn over the board.
//   privateTitle, privateText: a private window's note under the header (none when empty).
// Signals: openSettings(), openFavorite(url), removeFavorite(favoriteId) (from a favourite's
//   menu: long press), addFavorite(), openHistory(url).
Item {
    id: board

    property string appName
    property string addLabel
    property string openLabel
    property string removeLabel
    property string settingsLabel
    property var favorites: []
    property var history: []
    property string privateTitle
    property string privateText
    // Room kept clear at the top (status strip) and at the bottom (the floating bar).
    property real topInset: 0
    property real bottomInset: 0

    signal openSettings()
    signal openFavorite(string url)
    signal removeFavorite(var favoriteId)
    signal addFavorite()
    signal openHistory(string url)

    readonly property var colors: Providers.themeProvider.desktop

    // Built the first time a favourite's menu is asked for.
    Loader {
        id: favoriteMenu

        // Loaded by address: a component of this file could not be built by the loader, whose
        // file binds its components to where they are declared.
        function openFor(favorite, item, point) {
            if (!favoriteMenu.item) {
                favoriteMenu.setSource(Qt.resolvedUrl("../common/FavoriteMenu.qml"));
                favoriteMenu.item.openChosen.connect(url => board.openFavorite(url)); // qmllint disable type
                favoriteMenu.item.removeChosen.connect(id => board.removeFavorite(id)); // qmllint disable type
            }
            favoriteMenu.item.openLabel = board.openLabel; // qmllint disable type
            favoriteMenu.item.removeLabel = board.removeLabel; // qmllint disable type
            favoriteMenu.item.openFor(favorite, item, point); // qmllint disable type
        }
    }

    PhoneHomeModel {
        id: home
        favorites: board.favorites
        history: board.history
    }

    // Over a wallpaper it only tints the picture, which shows through.
    PellMeshAtmosphere {
        anchors.fill: parent
        opacity: WallpaperViewLogic.ornamentOpacity(Providers.wallpaperEnabledProvider.state)
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: cards.implicitHeight + 32 + board.topInset + board.bottomInset
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: cards
            x: 16
            y: 16 + board.topInset
            width: scroller.width - 32
            spacing: 14

            PhoneGlassCard {
                width: parent.width
                fixedHeight: 92
                PlainText {
                    anchors.left: parent.left
                    anchors.leftMargin: 22
                    anchors.right: settingsGlyph.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: board.appName
                    elide: Text.ElideRight
                    color: board.colors.ink
                    font: Providers.themeProvider.ui(26, Font.Bold)
                }
                GlassGlyph {
                    id: settingsGlyph
                    objectName: "phoneHomeSettings"
                    anchors.right: parent.right
                    anchors.rightMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "tune"
                    iconSize: 22
                    tooltip: board.settingsLabel
                    onClicked: board.openSettings()
                }
            }

            PrivateHomeNote {
                visible: board.privateText !== ""
                width: parent.width
                title: board.privateTitle
                text: board.privateText
            }

            PhoneGlassCard {
                objectName: "phoneFavoritesCard"
                width: parent.width
                Column {
                    width: parent.width
                    topPadding: 6
                    bottomPadding: 6
                    Repeater {
                        model: home.favoriteRows
                        Column {
                            id: favoriteRow
                            required property var modelData
                            required property int index
                            width: parent.width
                            PhoneRowHairline { visible: favoriteRow.index > 0 }
                            PhoneHomeRow {
                                id: favoriteItem
                                objectName: "phoneFavoriteRow"
                                icon: "star"
                                tint: "#F6B964"
                                text: favoriteRow.modelData.title
                                onActivated: board.openFavorite(favoriteRow.modelData.url)
                                onMenuRequested: function (at) { favoriteMenu.openFor(favoriteRow.modelData, favoriteItem, at) }
                            }
                        }
                    }
                    PhoneRowHairline {
                        objectName: "phoneAddHairline"
                        visible: home.addRowHairline
                    }
                    PhoneHomeRow {
                        objectName: "phoneAddFavorite"
                        icon: "add"
                        tint: "#7C6FF0"
                        text: board.addLabel
                        onActivated: board.addFavorite()
                    }
                }
            }

            PhoneGlassCard {
                objectName: "phoneHistoryCard"
                width: parent.width
                visible: home.historyShown
                Column {
                    width: parent.width
                    topPadding: 6
                    bottomPadding: 6
                    Repeater {
                        model: home.historyRows
                        Column {
                            id: historyRow
                            required property var modelData
                            required property int index
                            width: parent.width
                            PhoneRowHairline { visible: historyRow.index > 0 }
                            PhoneHomeRow {
                                objectName: "phoneHistoryRow"
                                icon: "history"
                                tint: "#6FB1F0"
                                text: historyRow.modelData.label
                                onActivated: board.openHistory(historyRow.modelData.url)
                            }
                        }
                    }
                }
            }
        }
    }
}

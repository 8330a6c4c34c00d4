pragma ComponentBehavior: Bound

import QtQuick
import Brindle

// The favourite tiles of the desktop home panel as a centred wrap: one tile per favourite,
// then the add tile.
//   tiles: DesktopHomeModel.favoriteTiles ({id, url, label, monogram}).   addLabel: the add text.
//   openLabel, removeLabel: the texts of a tile's menu.
//   signals openFavorite(url), removeFavorite(favoriteId) (from a tile's menu), addFavorite().
Item {
    id: wells

    property var tiles: []
    property string addLabel
    property string openLabel
    property string removeLabel

    signal openFavorite(string url)
    signal removeFavorite(var favoriteId)
    signal addFavorite()

    readonly property real wellWidth: 84
    readonly property real wellHeight: 92
    readonly property real gap: 14
    readonly property var entries: tiles.concat([{ isAdd: true, label: addLabel, monogram: "" }])
    readonly property int perRow: Math.max(1, Math.floor((width + gap) / (wellWidth + gap)))
    readonly property int rowCount: Math.ceil(entries.length / perRow)

    implicitHeight: rowCount * wellHeight + (rowCount - 1) * gap

    // Built the first time a tile's menu is asked for.
    Loader {
        id: favoriteMenu

        // Loaded by address: a component of this file could not be built by the loader, whose
        // file binds its components to where they are declared.
        function openFor(favorite, item, point) {
            if (!favoriteMenu.item) {
                favoriteMenu.setSource(Qt.resolvedUrl("../../common/FavoriteMenu.qml"));
                favoriteMenu.item.openChosen.connect(url => wells.openFavorite(url)); // qmllint disable type
                favoriteMenu.item.removeChosen.connect(id => wells.removeFavorite(id)); // qmllint disable type
            }
            favoriteMenu.item.openLabel = wells.openLabel; // qmllint disable type
            favoriteMenu.item.removeLabel = wells.removeLabel; // qmllint disable type
            favoriteMenu.item.openFor(favorite, item, point); // qmllint disable type
        }
    }

    Column {
        width: parent.width
        spacing: wells.gap

        Repeater {
            model: wells.rowCount

            Row {
                id: wellRow
                required property int index
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: wells.gap

                Repeater {
                    model: wells.entries.slice(wellRow.index * wells.perRow, (wellRow.index + 1) * wells.perRow)

                    FavoriteWell {
                        id: well
                        required property var modelData
                        objectName: modelData.isAdd ? "addFavoriteWell" : "favoriteWell"
                        width: wells.wellWidth
                        height: wells.wellHeight
                        label: modelData.label
                        monogram: modelData.monogram
                        isAdd: modelData.isAdd === true
                        onActivated: isAdd ? wells.addFavorite() : wells.openFavorite(modelData.url)
                        onMenuRequested: function (at) { favoriteMenu.openFor(well.modelData, well, at) }
                    }
                }
            }
        }
    }
}

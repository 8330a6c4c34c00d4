pragma ComponentBehavior: Bound

import QtQuick
import Brindle

// The favourite tiles of the desktop home panel as a centred wrap: one tile per favourite,
// then the add tile.
//   tiles: DesktopHomeModel.favoriteTiles ({id, url, label, monogram}).   addLabel: the add text.
//   signals openFavorite(url), removeFavorite(favoriteId), addFavorite().
Item {
    id: wells

    property var tiles: []
    property string addLabel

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
                        required property var modelData
                        objectName: modelData.isAdd ? "addFavoriteWell" : "favoriteWell"
                        width: wells.wellWidth
                        height: wells.wellHeight
                        label: modelData.label
                        monogram: modelData.monogram
                        isAdd: modelData.isAdd === true
                        onActivated: isAdd ? wells.addFavorite() : wells.openFavorite(modelData.url)
                        onRemoveRequested: wells.removeFavorite(modelData.id)
                    }
                }
            }
        }
    }
}

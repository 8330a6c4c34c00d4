import QtQuick
import Brindle

// A settings row's icon in a 40-pixel rounded square filled with its tint: a pale wash of the
// tint in a light theme, a deep one in a dark theme, so the icon in the tint itself stands out.
//   icon: a Material icon name.   tint: the row's colour.
Rectangle {
    id: tile

    property string icon
    property color tint: "#7C6FF0"

    width: Units.smallTileSize
    height: Units.smallTileSize
    radius: Units.mediumRadius
    color: Theme.isDark ? Qt.tint("#2A2732", Theme.alpha(tint, 0.32))
                : Qt.tint("#FFFFFF", Theme.alpha(tint, 0.2))

    MaterialIcon {
        anchors.centerIn: parent
        name: tile.icon
        size: 21
        color: Theme.isDark ? Qt.lighter(tile.tint, 1.25) : tile.tint
    }
}

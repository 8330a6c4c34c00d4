import QtQuick
import Brindle

// One language on the languages page: its code on a soft badge, its name, and at the end a check
// when it is the active one (a download mark otherwise). Tab reaches it; Enter or Space taps it.
//   title, badge: name and code.   badgeColor: the badge's fill.   selected: the active language.
//   divided: a hairline above it.  signal tapped()
ListRow {
    id: tile

    property string badge
    property color badgeColor
    property bool selected: false

    height: Units.tallRowHeight
    divided: false
    leadingInset: Units.itemSpacing
    trailingInset: Units.gutter
    dividerStart: Units.gutter
    dividerEnd: Units.gutter
    showChevron: false
    titleWeight: selected ? Theme.strongWeight : Theme.normalWeight
    Accessible.role: Accessible.RadioButton
    Accessible.checkable: true
    Accessible.checked: selected

    leading: Rectangle {
        width: Units.smallTileSize
        height: Units.iconTileSize
        radius: Units.tileRadius
        color: tile.badgeColor
        PlainText {
            anchors.centerIn: parent
            text: tile.badge.toUpperCase()
            font.family: Theme.fontFamily
            font.pixelSize: Theme.smallSize
            font.weight: Theme.strongWeight
            color: Theme.badgeInk
        }
    }
    trailing: MaterialIcon {
        objectName: "languageMark"
        anchors.verticalCenter: parent.verticalCenter
        name: tile.selected ? "check_circle" : "download"
        size: Units.mediumIconSize
        color: tile.selected ? Theme.accent : Theme.muted
    }
}

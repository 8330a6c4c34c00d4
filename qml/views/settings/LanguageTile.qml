import QtQuick
import Brindle

// One language on the languages page: its code on a soft badge, its name, and at the end a check
// when it is the active one (a download mark otherwise). Tab reaches it; Enter or Space taps it.
//   title, badge: name and code.   badgeColor: the badge's fill.   selected: the active language.
//   divided: a hairline above it.  signal tapped()
Item {
    id: tile

    property string title
    property string badge
    property color badgeColor
    property bool selected: false
    property bool divided: false

    signal tapped()

    readonly property var colors: Providers.themeProvider.desktop
    readonly property string face: Providers.themeProvider.fontFamily

    height: 56
    activeFocusOnTab: true
    Keys.onReturnPressed: tile.tapped()
    Keys.onSpacePressed: tile.tapped()
    Accessible.role: Accessible.RadioButton
    Accessible.name: title
    Accessible.checked: selected

    Rectangle {
        visible: tile.divided
        x: 16
        width: parent.width - 32
        height: 1
        color: tile.colors.hairline
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 3
        radius: 10
        color: tile.colors.accent
        opacity: mouse.pressed ? 0.16 : mouse.containsMouse || tile.activeFocus ? 0.08 : 0
    }
    Rectangle {
        id: badgeBox
        anchors.left: parent.left
        anchors.leftMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 30
        radius: 9
        color: tile.badgeColor
        PlainText {
            anchors.centerIn: parent
            text: tile.badge.toUpperCase()
            font.family: tile.face
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: "#2B2A33"
        }
    }
    PlainText {
        anchors.left: badgeBox.right
        anchors.leftMargin: 14
        anchors.right: mark.left
        anchors.verticalCenter: parent.verticalCenter
        text: tile.title
        elide: Text.ElideRight
        font.family: tile.face
        font.pixelSize: 14
        font.weight: tile.selected ? Font.DemiBold : Font.Normal
        color: tile.colors.ink
    }
    MaterialIcon {
        id: mark
        objectName: "languageMark"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        name: tile.selected ? "check_circle" : "download"
        size: 22
        color: tile.selected ? tile.colors.accent : tile.colors.muted
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: tile.tapped()
    }
}

import QtQuick
import Brindle

// One tile of the phone menu sheet: a tinted rounded card with its icon in a rounded square
// and its label in up to two lines; a wide tile lays icon, label and a chevron in a row. A
// disabled tile is dimmed and ignores taps.
Item {
    id: tile

    property string icon
    property color tint
    property string label
    property bool wide: false

    signal activated()

    readonly property bool dark: Providers.themeProvider.isDark
    readonly property var colors: Providers.themeProvider.desktop

    implicitHeight: wide ? 64 : 96
    opacity: enabled ? 1 : 0.4
    Behavior on opacity { NumberAnimation { duration: 160 } }
    Accessible.role: Accessible.Button
    Accessible.name: label

    Rectangle {
        anchors.fill: parent
        radius: 20
        color: tile.dark ? Qt.rgba(0x3A / 255, 0x35 / 255, 0x42 / 255, 0.9)
                         : Qt.rgba(tile.tint.r, tile.tint.g, tile.tint.b, 0.62)
        border.width: tile.dark ? 1 : 0
        border.color: Qt.rgba(1, 1, 1, 0.08)
        scale: mouse.pressed ? 0.97 : 1
        Behavior on scale { NumberAnimation { duration: 110 } }
    }

    Rectangle {
        id: iconBox
        x: 14
        y: tile.wide ? (tile.height - height) / 2 : 14
        width: 36
        height: 36
        radius: 11
        color: tile.dark ? Qt.rgba(tile.tint.r, tile.tint.g, tile.tint.b, 0.22) : Qt.rgba(1, 1, 1, 0.7)
        MaterialIcon {
            anchors.centerIn: parent
            name: tile.icon
            size: 21
            color: tile.dark ? tile.tint : "#28313D"
        }
    }

    PlainText {
        anchors.left: tile.wide ? iconBox.right : parent.left
        anchors.leftMargin: 14
        anchors.right: tile.wide ? chevron.left : parent.right
        anchors.rightMargin: 12
        y: tile.wide ? (tile.height - height) / 2 : iconBox.y + iconBox.height + 8
        text: tile.label
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        color: tile.dark ? "#F2EDF6" : "#28313D"
        font: Providers.themeProvider.ui(13.5, Font.DemiBold)
    }

    MaterialIcon {
        id: chevron
        visible: tile.wide
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        name: "chevron_right"
        size: 22
        color: tile.dark ? "#F2EDF6" : "#28313D"
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: tile.activated()
    }
}

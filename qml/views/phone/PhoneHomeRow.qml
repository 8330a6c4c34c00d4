import QtQuick
import Brindle

// One row of a home board card: a tinted icon, one line of text cut with an ellipsis and a
// chevron at the end. The text is outside text (titles, addresses) and stays plain.
Item {
    id: row

    property string icon
    property color tint
    property string text

    signal activated()
    // A long press or right click, at that point of the row; only rows that have a menu listen.
    signal menuRequested(point at)

    readonly property var colors: Providers.themeProvider.desktop

    implicitHeight: 52
    width: parent ? parent.width : 0
    Accessible.role: Accessible.Button
    Accessible.name: text

    Rectangle {
        anchors.fill: parent
        anchors.margins: 4
        radius: 16
        color: row.colors.ink
        opacity: mouse.pressed ? 0.08 : mouse.containsMouse ? 0.04 : 0
    }

    Rectangle {
        id: badge
        width: 32
        height: 32
        radius: 11
        anchors.left: parent.left
        anchors.leftMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        color: Qt.rgba(row.tint.r, row.tint.g, row.tint.b, 0.2)
        MaterialIcon {
            anchors.centerIn: parent
            name: row.icon
            size: 19
            color: row.tint
        }
    }

    PlainText {
        anchors.left: badge.right
        anchors.leftMargin: 12
        anchors.right: chevron.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: row.text
        elide: Text.ElideRight
        maximumLineCount: 1
        color: row.colors.ink
        font: Providers.themeProvider.ui(15, Font.Medium)
    }

    MaterialIcon {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        name: "chevron_right"
        size: 20
        color: row.colors.muted
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: function (mouse) {
            if (mouse.button === Qt.RightButton)
                row.menuRequested(Qt.point(mouse.x, mouse.y))
            else
                row.activated()
        }
        onPressAndHold: function (mouse) { row.menuRequested(Qt.point(mouse.x, mouse.y)) }
    }
}

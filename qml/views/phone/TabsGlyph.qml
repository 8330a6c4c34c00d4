import QtQuick
import Brindle

// Stacked squares with the number of open tabs in a small badge over them.
//   badgeText: the count as the badge shows it ("∞" from 100 on).   color: the squares' colour.
Item {
    id: glyph

    property string badgeText
    property color color

    implicitWidth: 24
    implicitHeight: 24

    Rectangle {
        x: 6
        y: 2
        width: 14
        height: 14
        radius: 4
        color: "transparent"
        border.width: 1.6
        border.color: glyph.color
        opacity: 0.55
    }
    Rectangle {
        x: 2
        y: 6
        width: 15
        height: 15
        radius: 4
        color: "transparent"
        border.width: 1.8
        border.color: glyph.color
    }

    Rectangle {
        objectName: "tabCountBadge"
        x: 12
        y: -4
        height: 15
        width: Math.max(15, count.implicitWidth + 7)
        radius: 7.5
        color: "#7C6FF0"
        PlainText {
            id: count
            anchors.centerIn: parent
            text: glyph.badgeText
            color: "white"
            font: Providers.themeProvider.ui(9.5, Font.Bold)
        }
    }
}

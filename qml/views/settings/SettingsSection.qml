import QtQuick
import Brindle

// A titled group of the settings panel: the title in spaced capitals above a rounded, bordered
// box holding the rows, with an inset hairline between rows.
//   title: the section's name.   rows (default): the row items.
Column {
    id: section

    property string title
    default property alias rows: box.data

    readonly property var colors: Providers.themeProvider.desktop

    spacing: 8

    PlainText {
        visible: section.title !== ""
        leftPadding: 4
        text: section.title.toUpperCase()
        font.family: Providers.themeProvider.fontFamily
        font.pixelSize: 11
        font.weight: Font.DemiBold
        font.letterSpacing: 1.2
        color: section.colors.muted
    }

    Rectangle {
        width: section.width
        height: box.implicitHeight + 8
        radius: 14
        color: "transparent"
        border.width: 1
        border.color: section.colors.hairline

        Column {
            id: box
            y: 4
            width: parent.width
        }
    }
}

import QtQuick
import Brindle

// A titled group of the settings panel: the title in spaced capitals above a rounded, bordered
// box holding the rows, with an inset hairline between rows.
//   title: the section's name.   rows (default): the row items.
Column {
    id: section

    property string title
    default property alias rows: box.data

    spacing: Units.mediumSpacing

    PlainText {
        visible: section.title !== ""
        leftPadding: Units.smallSpacing
        text: section.title.toUpperCase()
        font.family: Theme.fontFamily
        font.pixelSize: Theme.overlineSize
        font.weight: Theme.strongWeight
        font.letterSpacing: Theme.overlineSpacing
        color: Theme.muted
    }

    Rectangle {
        width: section.width
        height: box.implicitHeight + 8
        radius: Units.boxRadius
        color: "transparent"
        border.width: Units.hairline
        border.color: Theme.hairline

        Column {
            id: box
            y: 4
            width: parent.width
        }
    }
}

import QtQuick
import Brindle

// A card of the phone settings: the glass card of the phone layout holding its rows, with a
// small bold caption above them when it has a title.
//   title: the caption ("" for none).   rows (default): the card's rows, top to bottom.
PhoneGlassCard {
    id: card

    property string title
    default property alias rows: rowColumn.data

    Column {
        width: card.width
        topPadding: card.title !== "" ? 14 : 6
        bottomPadding: Units.compactSpacing
        spacing: card.title !== "" ? 6 : 0

        PlainText {
            visible: card.title !== ""
            x: 18
            width: parent.width - 36
            text: card.title
            elide: Text.ElideRight
            maximumLineCount: 1
            color: Theme.muted
            font: Theme.textStyle(Theme.bodySize, Theme.boldWeight)
        }

        Column {
            id: rowColumn
            width: parent.width
        }
    }
}

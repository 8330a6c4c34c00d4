import QtQuick
import Brindle

// A card of a full page: a rounded surface in the card colour holding its content. With the
// keyboard focus on it, it shows the focus ring.
//   title: what the card is about, its accessible name.
Rectangle {
    id: card

    property string title

    radius: Units.pageCardRadius
    color: Theme.cardSurface
    Accessible.role: Accessible.Grouping
    Accessible.name: title

    FocusRing {
        anchors.fill: parent
        cornerRadius: card.radius
        shown: card.activeFocus
    }
}

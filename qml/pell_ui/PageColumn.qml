import QtQuick
import Brindle

// The body of a full page that scrolls: a column of cards centred in the page, no wider than
// a comfortable reading width, with room below the last card. Fill the page's body with it.
//   content (default): the column's items.   spacing: the room between them.
Flickable {
    id: scroller

    default property alias content: column.data
    property alias spacing: column.spacing

    anchors.top: parent ? parent.top : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    width: parent ? Math.min(parent.width - Units.pageMargins, Units.contentMaxWidth) : 0
    contentHeight: column.implicitHeight + Units.hugeSpacing
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Column {
        id: column
        width: scroller.width
        spacing: Units.listSpacing
    }
}

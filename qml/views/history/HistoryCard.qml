import QtQuick
import Brindle

// One entry of the history screen: the history tile, the title over the host and visit time,
// and a compact button that deletes the entry. A tap anywhere else on the card opens it.
//   title, detail: the two lines, shown as plain text.   favicon: the site's icon, if stored.   deleteTooltip: the delete button's tooltip.
//   signal tapped()   signal deleteTapped()
Rectangle {
    id: card

    property string title
    property string detail
    // The file address of the site's icon; empty for the history tile's own.
    property string favicon
    property string deleteTooltip

    signal tapped()
    signal deleteTapped()

    readonly property var theme: Providers.themeProvider
    readonly property var colors: theme.desktop

    objectName: "historyCard"
    implicitHeight: 64
    radius: 16
    color: colors.isDark ? Qt.rgba(0x36 / 255, 0x32 / 255, 0x3E / 255, 0.94) : Qt.rgba(1, 1, 1, 0.9)
    border.width: 1
    border.color: colors.hairline

    Accessible.role: Accessible.Link
    Accessible.name: title

    Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        radius: parent.radius - 1
        color: card.colors.controlActive
        opacity: hover.hovered ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 120 } }
    }

    Rectangle {
        id: tile
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        radius: 12
        color: card.colors.controlActive
        SiteIcon { anchors.centerIn: parent; favicon: card.favicon; fallback: "history"; size: 22; color: card.colors.muted }
    }

    Column {
        anchors.left: tile.right
        anchors.leftMargin: 14
        anchors.right: deleteButton.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 3

        PlainText {
            objectName: "historyCardTitle"
            width: parent.width
            text: card.title
            elide: Text.ElideRight
            maximumLineCount: 1
            font: card.theme.ui(14, Font.DemiBold)
            color: card.colors.ink
        }
        PlainText {
            objectName: "historyCardDetail"
            width: parent.width
            text: card.detail
            elide: Text.ElideRight
            maximumLineCount: 1
            font: card.theme.ui(12)
            color: card.colors.muted
        }
    }

    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    MouseArea { anchors.fill: parent; onClicked: card.tapped() }

    GlassIconButton {
        id: deleteButton
        objectName: "historyDeleteButton"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        size: 28
        iconSize: 16
        flat: true
        icon: "close"
        tooltip: card.deleteTooltip
        onClicked: card.deleteTapped()
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import Brindle

// The drop-down card under the omnibox with the history entries matching what is typed: one
// dense row per entry (title, host) with a button that removes the entry. It is at most 224
// high and scrolls inside. Pressing it never takes the focus from the address field.
//   items: HistoryItem values, in order.   removeTooltip: the remove button's tooltip.
//   highlightedIndex: the row the keyboard has highlighted (-1: none).
//   signals choose(url), remove(id).
Item {
    id: card

    property var items: []
    property string removeTooltip
    property int highlightedIndex: -1

    signal choose(string url)
    signal remove(var id)

    readonly property var theme: Providers.themeProvider
    readonly property var colors: theme.desktop
    readonly property real maxHeight: 224
    readonly property real rowHeight: 48

    implicitHeight: Math.min(rows.implicitHeight + 8, maxHeight)
    height: implicitHeight

    SoftShadow {
        anchors.fill: parent
        color: card.colors.shadow
        radius: surface.radius
        blur: 16
        offsetY: 6
    }

    Rectangle {
        id: surface
        anchors.fill: parent
        radius: 14
        color: card.colors.cardSurface
        border.width: 1
        border.color: card.colors.hairline
    }

    Flickable {
        id: scroller
        objectName: "suggestionScroller"
        anchors.fill: parent
        anchors.margins: 4
        clip: true
        contentHeight: rows.implicitHeight
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: rows
            width: scroller.width

            Repeater {
                model: card.items

                Item {
                    id: row
                    required property var modelData
                    required property int index
                    objectName: "suggestionRow"
                    width: rows.width
                    height: card.rowHeight
                    Accessible.role: Accessible.ListItem
                    Accessible.name: row.modelData.displayTitle
                    Accessible.description: row.modelData.url
                    Accessible.selected: row.index === card.highlightedIndex
                    Accessible.onPressAction: card.choose(row.modelData.url)

                    Rectangle {
                        anchors.fill: parent
                        radius: 10
                        color: row.index === card.highlightedIndex
                               ? Qt.rgba(card.colors.accent.r, card.colors.accent.g, card.colors.accent.b, 0.16)
                               : rowHover.hovered ? ChromeLogic.menuRowFillColor(ChromeLogic.Hover, card.colors.isDark) : "transparent"
                        Behavior on color { ColorAnimation { duration: 90 } }
                    }
                    Rectangle {
                        visible: row.index > 0
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.leftMargin: 52
                        anchors.rightMargin: 12
                        height: 1
                        color: card.colors.hairline
                    }

                    Rectangle {
                        id: badge
                        anchors.left: parent.left
                        anchors.leftMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        width: 30
                        height: 30
                        radius: 9
                        color: card.colors.controlActive
                        SiteIcon {
                            anchors.centerIn: parent
                            favicon: row.modelData.favicon
                            fallback: "history"
                            size: 16
                            color: card.colors.muted
                        }
                    }

                    Column {
                        anchors.left: badge.right
                        anchors.leftMargin: 12
                        anchors.right: removeButton.left
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 1
                        PlainText {
                            width: parent.width
                            text: row.modelData.displayTitle
                            font: card.theme.ui(13.5, 500)
                            color: card.colors.ink
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        PlainText {
                            width: parent.width
                            text: ChromeLogic.hostOrAddress(row.modelData.url)
                            font: card.theme.ui(11.5, 400)
                            color: card.colors.muted
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                    }

                    HoverHandler { id: rowHover; cursorShape: Qt.PointingHandCursor }
                    MouseArea { anchors.fill: parent; onClicked: card.choose(row.modelData.url) }

                    GlassIconButton {
                        id: removeButton
                        objectName: "suggestionRemoveButton"
                        anchors.right: parent.right
                        anchors.rightMargin: 6
                        anchors.verticalCenter: parent.verticalCenter
                        size: 26
                        iconSize: 15
                        flat: true
                        icon: "close"
                        tooltip: card.removeTooltip
                        onClicked: card.remove(row.modelData.id)
                    }
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import Brindle

// The recent sites of the desktop home panel. Collapsed: a text button that expands it.
// Expanded: a card with a header that collapses it and one row per site.
//   label: the recent text.    items: DesktopHomeModel.recent ({url, displayTitle}).
//   collapsed: the home_recent_collapsed preference.
//   signals toggle(collapsed) with the new value, open(url).
Item {
    id: block

    property string label
    property var items: []
    property bool collapsed: false

    signal toggle(bool collapsed)
    signal open(string url)

    readonly property var theme: Providers.themeProvider
    readonly property var colors: theme.desktop

    implicitHeight: collapsed ? expandButton.height : card.height

    // Collapsed form.
    Rectangle {
        id: expandButton
        objectName: "recentExpandButton"
        visible: block.collapsed
        Accessible.role: Accessible.Button
        Accessible.name: block.label
        Accessible.onPressAction: block.toggle(false)
        anchors.horizontalCenter: parent.horizontalCenter
        width: expandRow.implicitWidth + 28
        height: 36
        radius: height / 2
        color: expandHover.hovered ? block.colors.controlHover : "transparent"
        Behavior on color { ColorAnimation { duration: 150 } }

        Row {
            id: expandRow
            anchors.centerIn: parent
            spacing: 8
            MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "history"; size: 18; color: block.colors.muted }
            PlainText {
                anchors.verticalCenter: parent.verticalCenter
                text: block.label
                font: block.theme.ui(13.5, 600)
                color: block.colors.ink
            }
            MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "expand_more"; size: 20; color: block.colors.muted }
        }

        HoverHandler { id: expandHover; cursorShape: Qt.PointingHandCursor }
        MouseArea { anchors.fill: parent; onClicked: block.toggle(!block.collapsed) }
    }

    // Expanded form.
    SoftShadow {
        visible: !block.collapsed
        anchors.fill: card
        color: block.colors.shadow
        radius: card.radius
        blur: 16
        offsetY: 6
    }

    Rectangle {
        id: card
        objectName: "recentCard"
        visible: !block.collapsed
        width: parent.width
        height: cardColumn.implicitHeight + 12
        radius: 18
        color: block.colors.cardSurface
        border.width: 1
        border.color: block.colors.hairline

        Column {
            id: cardColumn
            y: 4
            width: parent.width

            Item {
                objectName: "recentHeader"
                width: parent.width
                height: 42
                Accessible.role: Accessible.Button
                Accessible.name: block.label
                Accessible.onPressAction: block.toggle(true)

                MaterialIcon {
                    id: headerIcon
                    anchors.left: parent.left
                    anchors.leftMargin: 18
                    anchors.verticalCenter: parent.verticalCenter
                    name: "history"
                    size: 17
                    color: block.colors.accent
                }
                PlainText {
                    anchors.left: headerIcon.right
                    anchors.leftMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    text: block.label
                    font.family: block.theme.fontFamily
                    font.pixelSize: 12
                    font.weight: Font.Bold
                    font.letterSpacing: 1.2
                    font.capitalization: Font.AllUppercase
                    color: block.colors.muted
                }
                MaterialIcon {
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    name: "expand_less"
                    size: 20
                    color: block.colors.muted
                }
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                MouseArea { anchors.fill: parent; onClicked: block.toggle(!block.collapsed) }
            }

            Repeater {
                model: block.items

                Item {
                    id: recentRow
                    required property var modelData
                    required property int index
                    objectName: "recentRow"
                    width: cardColumn.width
                    height: 54
                    Accessible.role: Accessible.ListItem
                    Accessible.name: recentRow.modelData.displayTitle
                    Accessible.description: recentRow.modelData.url
                    Accessible.onPressAction: block.open(recentRow.modelData.url)

                    Rectangle {
                        anchors.fill: parent
                        anchors.leftMargin: 6
                        anchors.rightMargin: 6
                        radius: 12
                        color: rowHover.hovered ? ChromeLogic.menuRowFillColor(ChromeLogic.Hover, block.colors.isDark) : "transparent"
                        Behavior on color { ColorAnimation { duration: 90 } }
                    }
                    Rectangle {
                        visible: recentRow.index > 0
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.leftMargin: 62
                        anchors.rightMargin: 18
                        height: 1
                        color: block.colors.hairline
                    }

                    Rectangle {
                        id: rowBadge
                        anchors.left: parent.left
                        anchors.leftMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: 32
                        height: 32
                        radius: 10
                        color: block.colors.controlActive
                        MaterialIcon { anchors.centerIn: parent; name: "history"; size: 17; color: block.colors.muted }
                    }

                    Column {
                        anchors.left: rowBadge.right
                        anchors.leftMargin: 12
                        anchors.right: chevron.left
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        PlainText {
                            width: parent.width
                            text: recentRow.modelData.displayTitle
                            font: block.theme.ui(13.5, 500)
                            color: block.colors.ink
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        PlainText {
                            width: parent.width
                            text: recentRow.modelData.url
                            font: block.theme.ui(11.5, 400)
                            color: block.colors.muted
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                    }

                    MaterialIcon {
                        id: chevron
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        name: "chevron_right"
                        size: 20
                        color: block.colors.muted
                    }

                    HoverHandler { id: rowHover; cursorShape: Qt.PointingHandCursor }
                    MouseArea { anchors.fill: parent; onClicked: block.open(recentRow.modelData.url) }
                }
            }
        }
    }
}

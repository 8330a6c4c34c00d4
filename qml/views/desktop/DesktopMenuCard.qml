pragma ComponentBehavior: Bound

import QtQuick
import Brindle

// The card in which the desktop menu lists its entries: 264 wide, the groups in order with a
// hairline between them; it scrolls when taller than maxHeight.
//   groups: a list of lists of entries; an entry is a DesktopMenuEntry or any object with
//     icon (Material icon name), label, enabled and, optionally, action (a name for the opener).
//   maxHeight: the most the card may take.
//   signal entryTriggered(groupIndex, entryIndex, action): an enabled entry was tapped.
FocusScope {
    id: card

    property var groups: []
    property real maxHeight: Infinity

    signal entryTriggered(int groupIndex, int entryIndex, string action)

    // The keyboard enters the card at its first enabled row.
    function focusFirstRow() {
        card.forceActiveFocus()
        card.nextItemInFocusChain(true).forceActiveFocus()
    }

    readonly property var colors: Providers.themeProvider.desktop
    readonly property real padding: 6

    width: 264
    implicitHeight: Math.min(content.implicitHeight + 2 * padding, maxHeight)

    SoftShadow {
        anchors.fill: parent
        color: card.colors.shadow
        radius: surface.radius
        blur: 20
        offsetY: 8
    }

    Rectangle {
        id: surface
        anchors.fill: parent
        radius: 16
        color: card.colors.cardSurface
        border.width: 1
        border.color: card.colors.hairline
    }

    Flickable {
        anchors.fill: parent
        anchors.topMargin: card.padding
        anchors.bottomMargin: card.padding
        contentHeight: content.implicitHeight
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: interactive

        Column {
            id: content
            width: parent.width

            Repeater {
                model: card.groups

                Column {
                    id: group
                    required property var modelData
                    required property int index
                    width: content.width

                    DesktopMenuHairline {
                        objectName: "menuHairline"
                        width: parent.width
                        visible: group.index > 0
                    }

                    Repeater {
                        model: group.modelData

                        DesktopMenuRow {
                            required property var modelData
                            required property int index
                            objectName: "menuRow"
                            width: group.width
                            icon: modelData.icon
                            label: modelData.label
                            enabled: modelData.enabled !== false
                            onTriggered: card.entryTriggered(group.index, index, modelData.action || "")
                        }
                    }
                }
            }
        }
    }
}

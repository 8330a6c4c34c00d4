import QtQuick
import QtQuick.Controls.Basic

// A tooltip that shows its text as plain text. The style's own tooltip (and so the attached
// ToolTip.text) would read markup in a locale string or a page title.
//   hovered: the pointer rests on the owner, so the tip may show (after `delay`).
//   pressed: the owner is being pressed. A pressed button has done its explaining: its tip stays
//     away until the pointer leaves, so it never sits over the sheet or menu the press opened.
//   text, delay: the tip's.
// The tip itself is built the first time the owner is hovered and kept from then on: a window
// holds many buttons, few of them ever hovered, and each built tip lays out its text.
Loader {
    id: owner

    property bool hovered: false
    property bool pressed: false
    property string text
    property int delay: 0

    active: false
    onHoveredChanged: if (hovered) active = true

    sourceComponent: ToolTip {
        id: tip

        property bool dismissed: false

        // Placed by the owner's item, as a tip declared in it would be.
        parent: owner.parent
        text: owner.text
        delay: owner.delay
        visible: owner.hovered && !dismissed && text.length > 0
        Connections {
            target: owner
            function onPressedChanged() { if (owner.pressed) tip.dismissed = true }
            function onHoveredChanged() { if (!owner.hovered) tip.dismissed = false }
        }

        contentItem: PlainText {
            text: tip.text
            font: tip.font
            wrapMode: Text.Wrap
            color: tip.palette.toolTipText
        }
    }
}

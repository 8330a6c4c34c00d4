import QtQuick
import QtQuick.Controls.Basic
import Brindle

// The tip a PlainToolTip shows, loaded the first time its owner is hovered.
//   owner: the PlainToolTip (hovered, pressed, text, delay).
ToolTip {
    id: tip

    required property PlainToolTip owner
    property bool dismissed: false

    // Placed by the owner's item, as a tip declared in it would be.
    parent: owner.parent
    text: owner.text
    delay: owner.delay
    visible: owner.hovered && !dismissed && text.length > 0
    Connections {
        target: tip.owner
        function onPressedChanged() { if (tip.owner.pressed) tip.dismissed = true }
        function onHoveredChanged() { if (!tip.owner.hovered) tip.dismissed = false }
    }

    contentItem: PlainText {
        text: tip.text
        font: tip.font
        wrapMode: Text.Wrap
        color: tip.palette.toolTipText
    }
}

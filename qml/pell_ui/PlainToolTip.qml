import QtQuick
import QtQuick.Controls.Basic

// A tooltip that shows its text as plain text. The style's own tooltip (and so the attached
// ToolTip.text) would read markup in a locale string or a page title.
//   hovered: the pointer rests on the owner, so the tip may show (after `delay`).
//   pressed: the owner is being pressed. A pressed button has done its explaining: its tip stays
//     away until the pointer leaves, so it never sits over the sheet or menu the press opened.
ToolTip {
    id: tip

    property bool hovered: false
    property bool pressed: false
    property bool dismissed: false

    visible: hovered && !dismissed && text.length > 0
    onPressedChanged: if (pressed) dismissed = true
    onHoveredChanged: if (!hovered) dismissed = false

    contentItem: PlainText {
        text: tip.text
        font: tip.font
        wrapMode: Text.Wrap
        color: tip.palette.toolTipText
    }
}

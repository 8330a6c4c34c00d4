import QtQuick

// A tooltip that shows its text as plain text. The style's own tooltip (and so the attached
// ToolTip.text) would read markup in a locale string or a page title.
//   hovered: the pointer rests on the owner, so the tip may show (after `delay`).
//   pressed: the owner is being pressed. A pressed button has done its explaining: its tip stays
//     away until the pointer leaves, so it never sits over the sheet or menu the press opened.
//   text, delay: the tip's.
// The tip itself is loaded the first time the owner is hovered and kept from then on: a window
// holds many buttons, few of them ever hovered, each built tip lays out its text, and the
// controls the tip is made of are set up only when one is first wanted.
Loader {
    id: owner

    property bool hovered: false
    property bool pressed: false
    property string text
    property int delay: 0

    onHoveredChanged: if (hovered && !item) setSource(Qt.resolvedUrl("private/PlainToolTipPopup.qml"), {owner: owner})
}

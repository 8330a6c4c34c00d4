import QtQuick
import Brindle

// The ring a kit control draws round itself while it has the keyboard focus: the accent colour,
// just outside the control's edge and following its corners. Fill the control with it.
//   shown: whether the control has the focus.   cornerRadius: the control's own corner radius.
Rectangle {
    property bool shown: false
    property real cornerRadius: 0

    anchors.margins: -Units.focusRingWidth
    radius: cornerRadius > 0 ? cornerRadius + Units.focusRingWidth : 0
    visible: shown
    color: "transparent"
    border.width: Units.focusRingWidth
    border.color: Theme.focusRing
}

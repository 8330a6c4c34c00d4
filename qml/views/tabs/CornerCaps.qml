import QtQuick

// Paints what lies outside a rounded rectangle of this item's size, in `color`, so that the
// content under it looks rounded. A mask would need shaders, which the software scene-graph
// backend lacks; this only suits content that sits on a plain colour, which is then `color`.
// It is a border as wide as the corner, around a rounded rectangle that reaches past this
// item's edges, clipped to the item: the border's inner edge is the rounded shape. (Qt Quick
// Shapes drew this before, and crashed the software renderer now and then.)
//   radius: corner radius.   color: the colour around the rounded shape.
//   topOnly: round the two top corners only (the bottom ones stay square).
Item {
    id: caps

    property real radius
    property color color
    property bool topOnly: false

    readonly property real cornerRadius: Math.max(0, Math.min(radius, width / 2, height / 2))

    clip: true
    visible: cornerRadius > 0

    Rectangle {
        x: -caps.cornerRadius
        y: -caps.cornerRadius
        width: caps.width + 2 * caps.cornerRadius
        // Without rounded bottom corners, the frame's lower part lies below the clip.
        height: caps.height + (caps.topOnly ? 4 : 2) * caps.cornerRadius
        radius: 2 * caps.cornerRadius
        color: "transparent"
        border.width: caps.cornerRadius
        border.color: caps.color
        antialiasing: true
    }
}

import QtQuick
import QtQuick.Shapes

// Paints what lies outside a rounded rectangle of this item's size, in `color`, so that the
// content under it looks rounded. A mask would need shaders, which the software scene-graph
// backend lacks; this only suits content that sits on a plain colour, which is then `color`.
//   radius: corner radius.   color: the colour around the rounded shape.
//   topOnly: round the two top corners only (the bottom ones stay square).
Shape {
    id: caps

    property real radius
    property color color
    property bool topOnly: false

    readonly property real topRadius: Math.max(0, Math.min(radius, width / 2, height / 2))
    readonly property real bottomRadius: topOnly ? 0 : topRadius

    // Even-odd filling of the outer rectangle and the rounded one inside it leaves the corners.
    ShapePath {
        strokeWidth: -1
        fillColor: caps.color
        fillRule: ShapePath.OddEvenFill
        startX: 0
        startY: 0
        PathLine { x: caps.width; y: 0 }
        PathLine { x: caps.width; y: caps.height }
        PathLine { x: 0; y: caps.height }
        PathLine { x: 0; y: 0 }
        PathMove { x: caps.topRadius; y: 0 }
        PathLine { x: caps.width - caps.topRadius; y: 0 }
        PathArc { x: caps.width; y: caps.topRadius; radiusX: caps.topRadius; radiusY: caps.topRadius }
        PathLine { x: caps.width; y: caps.height - caps.bottomRadius }
        PathArc { x: caps.width - caps.bottomRadius; y: caps.height; radiusX: caps.bottomRadius; radiusY: caps.bottomRadius }
        PathLine { x: caps.bottomRadius; y: caps.height }
        PathArc { x: 0; y: caps.height - caps.bottomRadius; radiusX: caps.bottomRadius; radiusY: caps.bottomRadius }
        PathLine { x: 0; y: caps.topRadius }
        PathArc { x: caps.topRadius; y: 0; radiusX: caps.topRadius; radiusY: caps.topRadius }
    }
}

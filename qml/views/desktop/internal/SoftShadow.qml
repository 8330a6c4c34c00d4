pragma ComponentBehavior: Bound

import QtQuick

// A soft drop shadow for a rounded card, built from stacked translucent outlines so it needs
// no shader. Place it beneath the card with the same geometry.
//   color: the shadow colour (its alpha is the darkest part).   radius: the card's corner radius.
//   blur: how far the shadow fades out.   offsetY: how far it falls below the card.
Item {
    id: shadow

    property color color: "#22000000"
    property real radius: 16
    property real blur: 18
    property real offsetY: 6
    readonly property int layers: 9

    Repeater {
        model: shadow.layers
        Rectangle {
            required property int index
            readonly property real spread: (index + 1) * shadow.blur / shadow.layers
            x: -spread
            y: -spread + shadow.offsetY
            width: shadow.width + 2 * spread
            height: shadow.height + 2 * spread
            radius: shadow.radius + spread
            // Each ring adds a little; together they fall off from the full alpha at the edge.
            color: Qt.rgba(shadow.color.r, shadow.color.g, shadow.color.b,
                           shadow.color.a * 2 * (1 - index / shadow.layers) / shadow.layers)
        }
    }
}

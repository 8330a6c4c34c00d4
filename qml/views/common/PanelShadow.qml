import QtQuick
import Brindle

// A soft drop shadow under a floating rounded card (toast, dialog, menu). Place it before the
// card and fill the card's area with it. Drawn as stacked rounded rectangles rather than a
// blur, so it looks the same with every scene graph backend, the software one included.
//   radius: the card's corner radius; reach: how far the shadow spreads beyond the card;
//   offset: how far it falls below the card; color: the shadow colour (its alpha is the
//   strength right at the card's edge).
Item {
    id: shadow

    property real radius: Units.mediumRadius
    property real reach: Theme.panelShadowReach
    property real offset: Theme.panelShadowOffset
    property color color: Qt.rgba(0, 0, 0, 0.25)

    readonly property int layers: 12
    // Every point next to the card lies under all layers; their alphas compound to the colour's.
    readonly property real layerAlpha: 1 - Math.pow(1 - color.a, 1 / layers)

    Repeater {
        model: shadow.layers

        Rectangle {
            required property int index
            // Layers crowd towards the card, so the shadow is densest there and fades out softly.
            readonly property real grow: Math.pow((index + 1) / shadow.layers, 1.6) * shadow.reach

            anchors.fill: parent
            anchors.margins: -grow
            anchors.topMargin: -grow + shadow.offset
            anchors.bottomMargin: -grow - shadow.offset
            radius: shadow.radius + grow
            color: Theme.alpha(shadow.color, shadow.layerAlpha)
        }
    }
}

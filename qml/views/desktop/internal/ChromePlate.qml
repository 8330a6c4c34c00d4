pragma ComponentBehavior: Bound

import QtQuick
import Brindle

// The backdrop of the desktop chrome: the plate gradient, a faint violet wash, two faint gold
// ornaments at the top corners and a bright line along the top edge. Draws only; no input.
Item {
    id: plate

    readonly property var colors: Providers.themeProvider.desktop
    readonly property color ornament: colors.accent

    clip: true

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: plate.colors.chromeTop }
            GradientStop { position: 1; color: plate.colors.chromeBottom }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: plate.colors.panelTint
    }

    // Top left: two thin rings rising out of the edge.
    Repeater {
        model: [{ r: 44, a: 0.22 }, { r: 28, a: 0.14 }]
        Rectangle {
            required property var modelData
            x: 30 - modelData.r
            y: -18 - modelData.r
            width: 2 * modelData.r
            height: width
            radius: width / 2
            color: "transparent"
            border.width: 1
            border.color: Qt.rgba(plate.ornament.r, plate.ornament.g, plate.ornament.b,
                                  plate.colors.isDark ? modelData.a * 0.8 : modelData.a)
        }
    }

    // Top right: a soft gold glow with a ring around it.
    Rectangle {
        x: plate.width - 96 - width / 2
        y: -14 - height / 2
        width: 150
        height: width
        radius: width / 2
        rotation: 30
        gradient: Gradient {
            GradientStop { position: 0.35; color: Qt.rgba(plate.ornament.r, plate.ornament.g, plate.ornament.b, plate.colors.isDark ? 0.07 : 0.10) }
            GradientStop { position: 1; color: "transparent" }
        }
    }
    Rectangle {
        x: plate.width - 96 - width / 2
        y: -14 - height / 2
        width: 84
        height: width
        radius: width / 2
        color: "transparent"
        border.width: 1
        border.color: Qt.rgba(plate.ornament.r, plate.ornament.g, plate.ornament.b, plate.colors.isDark ? 0.16 : 0.2)
    }

    Rectangle {
        width: parent.width
        height: 1
        color: plate.colors.chromeSheen
    }
}

import QtQuick
import Brindle

// The on/off switch of the kit's rows: a 36 × 20 track, accent-filled when on, with a white knob
// that slides to the right (on) or left (off). It only shows the value; its row takes the taps.
Rectangle {
    id: toggle

    property bool checked: false

    implicitWidth: 36
    implicitHeight: 20
    radius: height / 2
    color: checked ? Theme.accent : Theme.controlActive
    Behavior on color { ColorAnimation { duration: Units.quickDuration } }

    Rectangle {
        width: toggle.height - 2 * Units.tinySpacing
        height: width
        radius: width / 2
        y: Units.tinySpacing
        x: toggle.checked ? toggle.width - width - Units.tinySpacing : Units.tinySpacing
        color: Theme.switchKnob
        Behavior on x { NumberAnimation { duration: Units.quickDuration; easing.type: Easing.OutCubic } }
    }
}

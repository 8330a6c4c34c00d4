import QtQuick
import Brindle

// The settings' on/off switch: a 36 × 20 track, accent-filled when on, with a white knob that
// slides to the right (on) or left (off). It only shows the value; its row takes the taps.
Rectangle {
    id: toggle

    property bool checked: false
    readonly property var colors: Providers.themeProvider.desktop

    implicitWidth: 36
    implicitHeight: 20
    radius: height / 2
    color: checked ? colors.accent : colors.controlActive
    Behavior on color { ColorAnimation { duration: 120 } }

    Rectangle {
        width: 16
        height: 16
        radius: 8
        y: 2
        x: toggle.checked ? toggle.width - width - 2 : 2
        color: "#FFFFFF"
        Behavior on x { NumberAnimation { duration: 120; easing.type: Easing.OutCubic } }
    }
}

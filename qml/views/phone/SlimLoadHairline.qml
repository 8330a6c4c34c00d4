import QtQuick
import Brindle

// The phone bar's load line: 2 px, left-aligned, as wide as the load's progress, in the
// browser's rainbow. An empty strip while hidden or idle.
Item {
    id: line

    property real progress: 0
    property bool loading: false
    property bool hidden: false
    readonly property real fraction: PhoneChromeLogic.loadLineFraction(progress, loading, hidden)

    height: 2

    Rectangle {
        objectName: "slimLoadLine"
        height: 2
        radius: 2
        width: line.width * line.fraction
        visible: line.fraction > 0
        Behavior on width { NumberAnimation { duration: 160; easing.type: Easing.OutCubic } }
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#6FB1F0" }
            GradientStop { position: 0.5; color: "#7C6FF0" }
            GradientStop { position: 1; color: "#F38FB6" }
        }
    }
}

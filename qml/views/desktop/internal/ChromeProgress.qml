import QtQuick
import Brindle

// The thin gold load-progress line along the bottom of the chrome. It grows from the left and
// fades in only while a load is under way and has made progress.
//   progress: 0..1.   loading: a page load is under way.
Item {
    id: line

    property real progress: 0
    property bool loading: false
    readonly property bool shown: ChromeLogic.progressShown(progress, loading)

    implicitHeight: 2

    Rectangle {
        id: bar
        height: parent.height
        width: line.width * ChromeLogic.progressFraction(line.progress, line.loading)
        radius: height / 2
        color: ChromeLogic.gold
        opacity: line.shown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 250 } }

        // A brighter leading edge, so the line reads as moving.
        Rectangle {
            anchors.right: parent.right
            width: Math.min(parent.width, 36)
            height: parent.height
            radius: height / 2
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: "#F3DE8A" }
            }
        }
    }
}

import QtQuick
import Brindle

// A small round badge that tells what the address pill holds: searching, home, a secure or an
// insecure page. A diagonal gradient of the kind's colours behind its icon; changes glide while
// it is shown (hidden, as in the desktop chrome, they would still run, and each step costs a frame).
//   kind: a ChromeLogic.GemKind.      size: the diameter.
Item {
    id: gem

    property int kind: ChromeLogic.Home
    property real size: 34
    readonly property var look: ChromeLogic.gemStyle(kind)

    implicitWidth: size
    implicitHeight: size

    // A vertical gradient turned by 45 degrees: on a circle that is a diagonal one.
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        rotation: -45
        gradient: Gradient {
            GradientStop {
                position: 0
                color: gem.look.light
                Behavior on color { enabled: gem.visible; ColorAnimation { duration: 200 } }
            }
            GradientStop {
                position: 1
                color: gem.look.mid
                Behavior on color { enabled: gem.visible; ColorAnimation { duration: 200 } }
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.45)
    }

    MaterialIcon {
        anchors.centerIn: parent
        name: gem.look.icon
        size: Math.round(gem.size * 0.52)
        color: gem.look.iconColor
        Behavior on color { enabled: gem.visible; ColorAnimation { duration: 200 } }
    }
}

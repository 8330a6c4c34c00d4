import QtQuick
import Brindle

// The page's jewel at the start of the phone bar: a small gem that opens the page's images.
//   label: its tooltip and accessible name (listImages).   size: its diameter.
Item {
    id: jewel

    property string label
    property real size: 30

    signal clicked()

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.Button
    Accessible.name: label

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        scale: mouse.pressed ? 0.92 : 1
        Behavior on scale { NumberAnimation { duration: 110; easing.type: Easing.OutCubic } }
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#6FB1F0" }
            GradientStop { position: 0.55; color: "#7C6FF0" }
            GradientStop { position: 1; color: "#F38FB6" }
        }
        MaterialIcon {
            anchors.centerIn: parent
            name: "image"
            size: jewel.size * 0.55
            color: "white"
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        anchors.margins: -6
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: jewel.clicked()
    }

    PlainToolTip {
        hovered: mouse.containsMouse
        pressed: mouse.pressed
        text: jewel.label
        delay: 600
    }
}

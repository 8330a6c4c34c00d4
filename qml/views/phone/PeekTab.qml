import QtQuick
import Brindle

// The small tab that brings the hidden phone bar back: an upward arrow and a rainbow dot.
//   label: its accessible name.
Item {
    id: peek

    property string label

    signal clicked()

    readonly property bool dark: Providers.themeProvider.isDark

    width: 74
    height: 26
    Accessible.role: Accessible.Button
    Accessible.name: label

    SoftShadow {
        anchors.fill: parent
        radius: 13
        blur: 10
        offsetY: 3
        color: "#26000000"
    }
    Rectangle {
        anchors.fill: parent
        radius: 13
        color: peek.dark ? "#F22A2838" : "#F2F7F5FC"
        border.width: 1
        border.color: peek.dark ? Qt.rgba(1, 1, 1, 0.1) : Qt.rgba(0, 0, 0, 0.06)
    }
    Row {
        anchors.centerIn: parent
        spacing: 6
        MaterialIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "keyboard_arrow_up"
            size: 20
            color: peek.dark ? "#F2EDF6" : "#28313D"
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 7
            height: 7
            radius: 3.5
            gradient: Gradient {
                GradientStop { position: 0; color: "#6FB1F0" }
                GradientStop { position: 0.5; color: "#7C6FF0" }
                GradientStop { position: 1; color: "#F38FB6" }
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        anchors.margins: -8
        cursorShape: Qt.PointingHandCursor
        onClicked: peek.clicked()
    }
}

import QtQuick
import Brindle

// A 48 × 48 round touch target with an icon (or custom content) and a soft purple splash.
//   icon: a Material icon name (ignored when content is given).   iconSize: its size.
//   tooltip: shown on a lingering hover and read by screen readers.
Item {
    id: glyph

    property string icon
    property real iconSize: 22
    property string tooltip
    default property alias content: custom.data
    readonly property color iconColor: Providers.themeProvider.isDark ? "#F2EDF6" : "#28313D"

    signal clicked()

    implicitWidth: 48
    implicitHeight: 48
    Accessible.role: Accessible.Button
    Accessible.name: tooltip.length > 0 ? tooltip : icon
    opacity: enabled ? 1 : 0.4

    Rectangle {
        anchors.centerIn: parent
        width: 40
        height: 40
        radius: 20
        color: "#7C6FF0"
        opacity: mouse.pressed ? 0.14 : mouse.containsMouse ? 0.06 : 0
        Behavior on opacity { NumberAnimation { duration: 120 } }
    }

    MaterialIcon {
        anchors.centerIn: parent
        visible: custom.children.length === 0
        name: glyph.icon
        size: glyph.iconSize
        color: glyph.iconColor
    }

    Item {
        id: custom
        anchors.fill: parent
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: glyph.clicked()
    }

    PlainToolTip {
        hovered: mouse.containsMouse
        pressed: mouse.pressed
        text: glyph.tooltip
        delay: 600
    }
}

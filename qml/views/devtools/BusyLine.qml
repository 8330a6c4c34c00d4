import QtQuick
import Brindle

// A thin indeterminate progress line: a segment that sweeps across while `running`.
Item {
    id: line

    property bool running: false
    readonly property var colors: Providers.themeProvider.desktop

    height: 3
    visible: running
    clip: true

    Rectangle {
        anchors.fill: parent
        color: line.colors.accent
        opacity: 0.18
    }
    Rectangle {
        id: segment
        width: line.width * 0.3
        height: parent.height
        radius: 1.5
        color: line.colors.accent
        NumberAnimation on x {
            running: line.running && !Providers.reduceMotion
            loops: Animation.Infinite
            from: -segment.width
            to: line.width
            duration: 1100
            easing.type: Easing.InOutQuad
        }
    }
}

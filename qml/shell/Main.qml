import QtQuick
import QtQuick.Window
import Brindle
import Brindle.Core

// The one window. It shows the boot gate until the boot has finished, then the root
// application; after a failed boot the gate stays with its error text.
Window {
    id: window

    width: 1280
    height: 800
    minimumWidth: 360
    minimumHeight: 480
    visible: true
    title: "Brindle"
    color: "#F7F5FA"

    Loader {
        anchors.fill: parent
        sourceComponent: Boot.phase === Boot.Ready ? rootApplication : gate
    }

    Component {
        id: gate
        BootGatePage {}
    }

    Component {
        id: rootApplication
        BrindleBrowserApp {}
    }
}

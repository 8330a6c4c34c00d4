import QtQuick
import QtQuick.Window
import Brindle
import Brindle.Boot

// The one window. It shows the boot gate until the boot has finished, then the root
// application; after a failed boot the gate stays with its error text.
Window {
    id: window

    width: 1280
    height: 800
    minimumWidth: 360
    minimumHeight: 480
    // Shown once what it holds is complete, and from then on: the browser's chrome is built after
    // the scene (see BrowserShell), and a first frame without it would flash a broken layout.
    readonly property bool contentComplete: content.item !== null
                                            && (Boot.phase !== Boot.Ready || content.item.complete === true) // qmllint disable type
    onContentCompleteChanged: if (contentComplete) visible = true
    Component.onCompleted: if (contentComplete) visible = true
    title: "Brindle"
    color: "#F7F5FA"

    // Sized by the window rather than anchored to its content item, which is given its size only
    // once the window is shown: the shell picks its layout by its width, and at no width at all it
    // would build the phone layout only to drop it.
    Loader {
        id: content
        width: window.width
        height: window.height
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

import QtQuick
import Brindle

// The root application after a successful boot: follows the theme mode (light, dark or the
// system's) and hosts the home screen.
Rectangle {
    id: app

    readonly property var theme: Providers.themeProvider

    // The shell's chrome is in place (see BrowserShell): the window may be shown.
    readonly property bool complete: shell.chromeComplete

    color: theme.app.pageBackground
    Behavior on color { ColorAnimation { duration: app.theme.animationMs } }

    // Bound rather than anchored: anchors take effect only once the shell is complete, after its
    // loaders, which would meanwhile see no width and build the phone layout (see Main.qml).
    BrowserShell {
        id: shell
        objectName: "browserShell"
        width: app.width
        height: app.height
        focus: true
    }
}

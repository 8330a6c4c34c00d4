import QtQuick
import Brindle
import Brindle.Core

// The root application after a successful boot: follows the theme mode (light, dark or the
// system's) and hosts the home screen.
Rectangle {
    id: app

    readonly property var theme: Providers.themeProvider

    color: theme.app.pageBackground
    Behavior on color { ColorAnimation { duration: app.theme.animationMs } }

    BrowserShell {
        anchors.fill: parent
        focus: true
    }
}

import QtQuick
import QtQuick.Window

// Puts the window on the whole screen while the page is full screen or the user asked for it
// (F11), and gives it back its earlier state (windowed or maximised) when neither wants it.
//   window: the browser window.   pageFullScreen: the page is full screen.
//   toggle(): the user's F11.
QtObject {
    id: control

    property Window window
    property bool pageFullScreen: false
    property bool userFullScreen: false
    property int visibilityBefore: Window.Windowed
    readonly property bool wanted: pageFullScreen || userFullScreen

    function toggle() { userFullScreen = !userFullScreen }

    onWantedChanged: {
        if (!window)
            return
        if (wanted && window.visibility !== Window.FullScreen) {
            visibilityBefore = window.visibility
            window.showFullScreen()
        } else if (!wanted && window.visibility === Window.FullScreen) {
            if (visibilityBefore === Window.Maximized)
                window.showMaximized()
            else
                window.showNormal()
        }
    }
}

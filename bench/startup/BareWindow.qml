import QtQuick
import QtQuick.Window
import QtWebEngine

// The smallest useful browser window: one web view, nothing else.
Window {
    width: 1280
    height: 800
    visible: true
    WebEngineView {
        anchors.fill: parent
        url: "about:blank"
    }
}

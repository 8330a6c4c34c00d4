import QtQuick
import QtQuick.Window
import QtWebEngine

// The smallest useful browser window: one web view, nothing else. The program gives the web
// view its address once it listens to the view's loading reports.
Window {
    width: 1280
    height: 800
    visible: true
    WebEngineView {
        objectName: "webView"
        anchors.fill: parent
    }
}

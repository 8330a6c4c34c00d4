import QtQuick
import QtQuick.Window
import QtWebEngine

// The web engine's own inspector (elements, network, debugger, performance) for the page, in a
// window of its own beside the browser. Closing it leaves the page as it was.
//   inspected: the page's WebEngineView; null closes nothing by itself, the opener decides.
Window {
    id: window

    property var inspected: null

    width: 1100
    height: 720
    visible: true
    title: "Inspector"
    color: "#202124"

    WebEngineView {
        id: tools
        objectName: "inspectorView"
        anchors.fill: parent
        inspectedView: window.inspected
    }
}

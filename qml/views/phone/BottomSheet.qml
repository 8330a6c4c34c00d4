import QtQuick
import Brindle

// A modal sheet that slides up from the bottom edge over a dimmed window: a click on the dim
// area or Esc closes it. Its content sits below a drag handle; dragging the handle down closes it.
//   sheetHeight: the sheet's height (capped to the window).   background: the sheet's fill.
//   contentRoom (read-only): the most height the window leaves its content; taller content scrolls
//   on its own (see the menu sheet).
//   open() / close(); isOpen (read-only); signal closed() once it has gone.
FocusScope {
    id: sheet

    property real sheetHeight: implicitSheetHeight
    property color background: Providers.themeProvider.isDark ? "#3A3542" : "white"
    default property alias content: holder.data
    readonly property real implicitSheetHeight: holder.childrenRect.height + handleArea.height + 16
    readonly property bool isOpen: shown
    readonly property real contentRoom: sheet.height - 24 - handleArea.height - 16

    property bool shown: false

    signal closed()

    function open() {
        shown = true
        visible = true
        forceActiveFocus()
    }
    function close() { shown = false }

    visible: false
    z: 70

    Keys.onEscapePressed: close()

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: sheet.shown ? 0.32 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
        MouseArea {
            anchors.fill: parent
            Accessible.ignored: true
            onClicked: sheet.close()
        }
    }

    Rectangle {
        id: panel
        objectName: "bottomSheetPanel"
        anchors.left: parent.left
        anchors.right: parent.right
        height: Math.min(sheet.sheetHeight, sheet.height - 24)
        y: sheet.shown ? sheet.height - height : sheet.height
        radius: 20
        color: sheet.background
        Behavior on y {
            NumberAnimation {
                duration: 220
                easing.type: sheet.shown ? Easing.OutCubic : Easing.InCubic
                onRunningChanged: if (!running && !sheet.shown) { sheet.visible = false; sheet.closed() }
            }
        }
        // Only the top corners are round.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: parent.radius
            color: parent.color
        }
        // Clicks on the sheet itself stay on the sheet.
        MouseArea {
            anchors.fill: parent
            Accessible.ignored: true
        }

        Item {
            id: handleArea
            width: parent.width
            height: 22
            Rectangle {
                anchors.centerIn: parent
                width: 40
                height: 4
                radius: 2
                color: Providers.themeProvider.desktop.muted
                opacity: 0.5
            }
            DragHandler {
                target: null
                yAxis.enabled: true
                xAxis.enabled: false
                onActiveChanged: if (!active && translation.y > 40) sheet.close()
            }
        }

        Item {
            id: holder
            anchors.top: handleArea.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
        }
    }
}

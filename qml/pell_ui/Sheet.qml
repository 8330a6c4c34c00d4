import QtQuick
import Brindle

// A modal sheet that slides up from the bottom edge over a dimmed window: a click on the dim
// area or Esc closes it. Its content sits below a drag handle; dragging the handle down closes it.
// The sheet takes the focus when it opens, so it draws no ring of its own; its rows do.
//   title: what the sheet asks, its accessible name.
//   sheetHeight: the sheet's height (capped to the window).   background: the sheet's fill.
//   open() / close(); isOpen (read-only); signal closed() once it has gone.
FocusScope {
    id: sheet

    property string title
    property real sheetHeight: implicitSheetHeight
    property color background: Theme.sheetFill
    default property alias content: holder.data
    readonly property real implicitSheetHeight: holder.childrenRect.height + handleArea.height + Units.gutter
    readonly property bool isOpen: shown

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
    Accessible.role: Accessible.Dialog
    Accessible.name: title

    Keys.onEscapePressed: close()

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: sheet.shown ? 0.32 : 0
        Behavior on opacity { NumberAnimation { duration: Units.longDuration } }
        MouseArea {
            anchors.fill: parent
            onClicked: sheet.close()
        }
    }

    Rectangle {
        id: panel
        objectName: "bottomSheetPanel"
        anchors.left: parent.left
        anchors.right: parent.right
        height: Math.min(sheet.sheetHeight, sheet.height - Units.hugeSpacing)
        y: sheet.shown ? sheet.height - height : sheet.height
        radius: Units.pageCardRadius
        color: sheet.background
        Behavior on y {
            NumberAnimation {
                duration: Units.sheetDuration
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
        }

        Item {
            id: handleArea
            width: parent.width
            height: 22
            Rectangle {
                anchors.centerIn: parent
                width: 40
                height: Units.smallSpacing
                radius: height / 2
                color: Theme.muted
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

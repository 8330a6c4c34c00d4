import QtQuick
import QtQuick.Controls.Basic
import Brindle

// The Source tab: the page's markup, indented and coloured, one row per line with its number.
// Only the rows in view exist, so an 8 MB page scrolls like a short one. Dragging selects across
// lines; Ctrl+C copies the selection, Ctrl+A selects everything, Copy takes the whole listing.
// A large page shows its first lines before the rest; Ctrl+A and Copy wait for the whole.
//   panel: the DeveloperPanel.
FocusScope {
    id: pane

    required property var panel
    readonly property var listing: panel.source
    readonly property bool dark: Providers.themeProvider.desktop.isDark

    PaneHeader {
        id: header
        width: parent.width
        hint: "Load a pretty, colorized view of this page HTML."
        canCopy: pane.listing.count > 0 && pane.listing.complete
        onCopy: pane.listing.copyAll()
        onRefresh: pane.panel.loadSource()
    }

    LoadButton {
        anchors.centerIn: body
        visible: pane.listing.count === 0
        focus: visible
        onClicked: pane.panel.loadSource()
    }

    Rectangle {
        id: body
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: pane.listing.count > 0
        color: pane.dark ? "#1E2024" : "#F7F8FC"

        ListView {
            id: list
            objectName: "sourceList"
            anchors.fill: parent
            Accessible.role: Accessible.List
            Accessible.name: "Source"
            anchors.topMargin: 6
            clip: true
            focus: pane.listing.count > 0
            model: pane.listing
            reuseItems: true
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.HorizontalAndVerticalFlick
            keyNavigationEnabled: false
            contentWidth: Math.max(width, pane.listing.gutterWidth + 12 + pane.listing.longestLine * measure.characterWidth + 24)

            // Measures the listing's font for the rows and the scrollable width.
            SourceLineView { id: measure; visible: false }

            delegate: SourceLineView {
                required property int index
                required property var model
                objectName: "sourceLine"
                x: list.contentX
                width: list.width
                height: measure.implicitHeight
                number: model.number
                text: model.line
                dark: pane.dark
                gutterWidth: pane.listing.gutterWidth
                scrollX: list.contentX
                selectionStart: pane.listing.selectionRevision, pane.listing.selectionStartIn(index)
                selectionEnd: pane.listing.selectionRevision, pane.listing.selectionEndIn(index)
            }

            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
            ScrollBar.horizontal: ScrollBar { policy: ScrollBar.AsNeeded }

            function scrollBy(dy) {
                contentY = Math.max(originY, Math.min(contentY + dy, originY + contentHeight - height))
            }

            Keys.onPressed: function (event) {
                if (event.matches(StandardKey.Copy))
                    pane.listing.copySelection()
                else if (event.matches(StandardKey.SelectAll))
                    pane.listing.selectAll()
                else if (event.key === Qt.Key_Down)
                    scrollBy(measure.implicitHeight)
                else if (event.key === Qt.Key_Up)
                    scrollBy(-measure.implicitHeight)
                else if (event.key === Qt.Key_PageDown)
                    scrollBy(height - measure.implicitHeight)
                else if (event.key === Qt.Key_PageUp)
                    scrollBy(-(height - measure.implicitHeight))
                else if (event.key === Qt.Key_End && (event.modifiers & Qt.ControlModifier))
                    positionViewAtEnd()
                else if (event.key === Qt.Key_Home && (event.modifiers & Qt.ControlModifier))
                    positionViewAtBeginning()
                else
                    return
                event.accepted = true
            }
        }

        // Selection by dragging; the wheel still scrolls the list underneath.
        MouseArea {
            id: selecting
            // The listing's own surface, not a control: the keyboard selects and copies too.
            Accessible.ignored: true
            anchors.fill: list
            anchors.rightMargin: 12
            anchors.bottomMargin: 12
            cursorShape: Qt.IBeamCursor
            preventStealing: true

            property int anchorLine: 0
            property int anchorColumn: 0
            property point last

            function pointAt(mx, my) {
                if (my < 0)
                    return {line: Math.max(0, list.indexAt(list.contentX, list.contentY) ), column: 0}
                let line = list.indexAt(list.contentX, list.contentY + Math.min(my, list.height - 1))
                if (line < 0)
                    return {line: pane.listing.count - 1, column: 1 << 30}
                const row = list.itemAtIndex(line)
                return {line: line, column: row ? row.columnAt(mx) : 0}
            }
            function extend() {
                const point = pointAt(last.x, last.y)
                pane.listing.select(anchorLine, anchorColumn, point.line, point.column)
            }

            onPressed: function (mouse) {
                list.forceActiveFocus()
                const point = pointAt(mouse.x, mouse.y)
                if (mouse.modifiers & Qt.ShiftModifier && pane.listing.hasSelection) {
                    last = Qt.point(mouse.x, mouse.y)
                    extend()
                    return
                }
                anchorLine = point.line
                anchorColumn = point.column
                pane.listing.clearSelection()
            }
            onPositionChanged: function (mouse) {
                last = Qt.point(mouse.x, mouse.y)
                extend()
            }
            onDoubleClicked: pane.listing.select(anchorLine, 0, anchorLine, 1 << 30)

            // Past the top or bottom edge the list scrolls on while the button is held.
            Timer {
                interval: 30
                repeat: true
                running: selecting.pressed && (selecting.last.y < 0 || selecting.last.y > list.height)
                onTriggered: {
                    list.scrollBy(selecting.last.y < 0 ? -measure.implicitHeight : measure.implicitHeight)
                    selecting.extend()
                }
            }
        }
    }
}

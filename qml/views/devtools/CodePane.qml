import QtQuick
import QtQuick.Controls.Basic
import Brindle

// The Elements and Storage tabs: the header row, then the loaded text as selectable monospace
// text, or the "Load" button until there is some.
//   panel: the DeveloperPanel.   text: what was loaded.   hint: the header's hint.
//   signal refresh(): load (again).
FocusScope {
    id: pane

    required property var panel
    property string text
    property string hint

    signal refresh()

    readonly property var colors: Providers.themeProvider.desktop

    PaneHeader {
        id: header
        width: parent.width
        hint: pane.hint
        canCopy: pane.text !== ""
        onCopy: pane.panel.copyText(pane.text)
        onRefresh: pane.refresh()
    }

    LoadButton {
        anchors.centerIn: flick
        visible: pane.text === ""
        focus: visible
        onClicked: pane.refresh()
    }

    Flickable {
        id: flick
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: pane.text !== ""
        clip: true
        contentWidth: Math.max(width, content.implicitWidth + 40)
        contentHeight: content.implicitHeight + 28
        boundsBehavior: Flickable.StopAtBounds

        PlainTextEdit {
            id: content
            objectName: "codeText"
            x: 20
            y: 14
            readOnly: true
            text: pane.text
            color: pane.colors.ink
            selectionColor: pane.colors.accent
            font.family: "monospace"
            font.pointSize: 12
        }

        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
        ScrollBar.horizontal: ScrollBar { policy: ScrollBar.AsNeeded }
    }
}

import QtQuick
import QtQuick.Controls.Basic
import Brindle

// The Console tab: the messages the tab's page has written since the panel was opened, oldest
// first; the list follows new messages while it is scrolled to its end.
//   panel: the DeveloperPanel.
Item {
    id: pane

    required property var panel
    readonly property var colors: Providers.themeProvider.desktop

    EmptyPane {
        objectName: "consoleEmpty"
        anchors.centerIn: parent
        visible: list.count === 0
        icon: "terminal"
        title: "No console messages"
        body: "Messages the page logs appear here, from the moment it opened."
    }

    ListView {
        id: list
        objectName: "consoleList"
        anchors.fill: parent
        anchors.topMargin: 8
        clip: true
        model: pane.panel.console
        boundsBehavior: Flickable.StopAtBounds
        property bool following: true
        onMovementEnded: following = atYEnd
        onCountChanged: if (following) Qt.callLater(positionViewAtEnd) // qmllint disable type

        delegate: Item {
            id: entry
            required property var model
            width: list.width
            implicitHeight: column.implicitHeight + 12

            MaterialIcon {
                x: 20
                y: 8
                name: "code"
                size: 18
                color: entry.model.level === "ERROR" ? "#D14343" : entry.model.level === "WARNING" ? "#C98A10" : pane.colors.muted
            }
            Column {
                id: column
                x: 50
                y: 6
                width: parent.width - 70
                spacing: 2
                PlainTextEdit {
                    width: parent.width
                    readOnly: true
                    wrapMode: TextEdit.WrapAnywhere
                    text: entry.model.message
                    color: pane.colors.ink
                    selectionColor: pane.colors.accent
                    font.family: "monospace"
                    font.pointSize: 12
                }
                PlainText {
                    text: entry.model.level
                    color: pane.colors.muted
                    font: Providers.themeProvider.ui(11, Font.Medium)
                }
            }
            Rectangle { anchors.bottom: parent.bottom; x: 20; width: parent.width - 40; height: 1; color: pane.colors.hairline }
        }

        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
    }
}

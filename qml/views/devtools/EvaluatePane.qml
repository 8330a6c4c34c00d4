import QtQuick
import QtQuick.Controls.Basic
import Brindle

// The Evaluate tab: an expression field, "Run" (asks first, every time), and the last result.
// Ctrl+Enter in the field runs as well.
//   panel: the DeveloperPanel.
FocusScope {
    id: pane

    required property var panel
    readonly property var colors: Providers.themeProvider.desktop
    readonly property var app: Providers.themeProvider.app
    readonly property alias expression: field.text

    function askToRun() { confirm.ask() }

    Column {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 12

        PlainText {
            x: 4
            text: "JavaScript expression"
            color: pane.colors.muted
            font: Providers.themeProvider.ui(12, Font.Medium)
        }
        Rectangle {
            id: frame
            width: parent.width
            // Four to nine lines, scrolling beyond.
            height: Math.max(4, Math.min(9, field.lineCount)) * field.lineHeight + 24
            radius: 14
            color: pane.app.inputFill
            border.width: field.activeFocus ? 2 : 1
            border.color: field.activeFocus ? pane.app.primary : pane.colors.fieldBorder

            Flickable {
                id: fieldFlick
                anchors.fill: parent
                anchors.margins: 12
                clip: true
                contentWidth: Math.max(width, field.implicitWidth)
                contentHeight: field.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                function ensureVisible(r) {
                    if (contentY >= r.y) contentY = r.y
                    else if (contentY + height <= r.y + r.height) contentY = r.y + r.height - height
                    if (contentX >= r.x) contentX = r.x
                    else if (contentX + width <= r.x + r.width) contentX = r.x + r.width - width
                }

                PlainTextEdit {
                    id: field
                    objectName: "expressionField"
                    readonly property real lineHeight: contentHeight / Math.max(1, lineCount)
                    width: Math.max(fieldFlick.width, implicitWidth)
                    text: "document.title"
                    focus: true
                    color: pane.colors.ink
                    selectionColor: pane.app.primary
                    selectedTextColor: pane.app.onPrimary
                    font.family: "monospace"
                    font.pointSize: 12
                    Accessible.name: "JavaScript expression"
                    onCursorRectangleChanged: fieldFlick.ensureVisible(cursorRectangle)
                    Keys.onPressed: function (event) {
                        if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && (event.modifiers & Qt.ControlModifier)) {
                            pane.askToRun()
                            event.accepted = true
                        }
                    }
                    Keys.onMenuPressed: expressionMenu.openAtCursor()

                    EditableMenuTrigger {
                        id: expressionMenu
                    }
                }
            }
        }
        Item {
            width: parent.width
            height: run.height
            ThemedDialogButton {
                id: run
                objectName: "runButton"
                anchors.right: parent.right
                text: "Run"
                icon: "play_arrow"
                emphasised: true
                onClicked: pane.askToRun()
            }
        }
        Rectangle {
            width: parent.width
            height: Math.min(Math.max(result.implicitHeight + 28, 56), parent.height - frame.height - run.height - 60)
            radius: 14
            color: pane.colors.controlFill

            Flickable {
                anchors.fill: parent
                anchors.margins: 14
                clip: true
                contentWidth: Math.max(width, result.implicitWidth)
                contentHeight: result.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                PlainTextEdit {
                    id: result
                    objectName: "evaluationResult"
                    readOnly: true
                    text: pane.panel.result !== "" ? pane.panel.result : "Result appears here."
                    color: pane.panel.result !== "" ? pane.colors.ink : pane.colors.muted
                    selectionColor: pane.colors.accent
                    font.family: "monospace"
                    font.pointSize: 12
                }
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
            }
        }
    }

    ConfirmDialog {
        id: confirm
        objectName: "runConfirmDialog"
        title: "Run JavaScript on this page?"
        text: "This runs with the page origin permissions and can change page data or sign you out."
        cancelLabel: "Cancel"
        confirmLabel: "Run"
        onAnswered: function (confirmed) { if (confirmed) pane.panel.run(field.text) }
    }
}

import QtQuick
import QtQuick.Controls.Basic
import Brindle

// A labelled text field in the theme's pill style: filled, outlined, with a stronger border in
// the primary colour while focused.
//   label: caption above the field; text: the field's text (two-way); placeholder: hint.
//   field: the inner TextField, for focus and selection.
Column {
    id: root

    property string label
    property alias text: input.text
    property alias placeholder: input.placeholderText
    readonly property alias field: input

    readonly property var theme: Providers.themeProvider
    readonly property var app: theme.app

    spacing: 6

    PlainText {
        x: 18
        text: root.label
        color: root.theme.muted
        font: root.theme.ui(12, Font.Medium)
    }

    TextField {
        id: input

        width: root.width
        leftPadding: 18
        rightPadding: 18
        topPadding: 12
        bottomPadding: 12
        color: root.theme.ink
        placeholderTextColor: root.theme.muted
        selectionColor: root.app.primary
        selectedTextColor: root.app.onPrimary
        font: root.theme.ui(14)
        selectByMouse: true

        Accessible.name: root.label
        Keys.onMenuPressed: contextMenu.openAtCursor()

        EditableMenuTrigger {
            id: contextMenu
        }

        background: Rectangle {
            radius: height / 2
            color: root.app.inputFill
            border.width: input.activeFocus ? root.app.focusedBorderWidth : 1
            border.color: input.activeFocus ? root.app.inputFocusedBorder : root.app.outline
        }
    }
}

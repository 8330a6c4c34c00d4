import QtQuick
import Brindle

// Asks to confirm something that cannot be undone.
//   ask(): opens.   title, text, cancelLabel, confirmLabel: the texts (plain).
//   signal answered(bool confirmed): the confirm button (true), Cancel or any dismissal (false).
ThemedDialog {
    id: dialog

    property string text
    property string cancelLabel
    property string confirmLabel

    function ask() { begin() }

    dismissAnswer: false

    PlainText {
        width: parent.width
        text: dialog.text
        color: dialog.theme.ink
        font: dialog.theme.ui(14)
        wrapMode: Text.Wrap
        lineHeight: 1.25
    }

    buttons: [
        ThemedDialogButton {
            objectName: "cancelButton"
            text: dialog.cancelLabel
            onClicked: dialog.finish(false)
        },
        ThemedDialogButton {
            objectName: "confirmButton"
            text: dialog.confirmLabel
            emphasised: true
            onClicked: dialog.finish(true)
        }
    ]
}

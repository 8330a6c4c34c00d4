import QtQuick
import Brindle

// Asks for one secret (a master password or an export passphrase): an obscured field, focused
// at once, with a hint line under it; Cancel, and the main button or Enter to answer.
//   ask(): opens with an empty field.
//   label, hint, submitLabel: the field's label, the line under it, the main button's text.
//   signal answered(var secret): the typed text, or "" for Cancel and any dismissal.
ThemedDialog {
    id: dialog

    property string label
    property string hint
    property string submitLabel

    function ask() {
        secret.text = "";
        begin();
        secret.field.forceActiveFocus();
    }

    dismissAnswer: ""

    // The secret leaves with the answer; the field does not keep it.
    onAnswered: secret.text = ""

    ThemedTextField {
        id: secret
        objectName: "secretField"
        width: parent.width
        label: dialog.label
        field.echoMode: TextInput.Password
        field.passwordCharacter: "•"
        field.inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
    }

    Connections {
        target: secret.field
        function onAccepted() { dialog.finish(secret.text) }
    }

    PlainText {
        x: 18
        width: parent.width - 18
        text: dialog.hint
        color: Theme.textMuted
        font: Theme.textStyle(Theme.smallSize, Theme.normalWeight)
        wrapMode: Text.Wrap
    }

    buttons: [
        TextButton {
            objectName: "cancelButton"
            text: "Cancel"
            onClicked: dialog.finish("")
        },
        TextButton {
            objectName: "submitButton"
            text: dialog.submitLabel
            emphasised: true
            onClicked: dialog.finish(secret.text)
        }
    ]
}

import QtQuick
import Brindle

// Asks before a link is handed to another application.
//   ask(address): opens for the address the other app would receive.
//   signal answered(bool consent): "Open app" (true), "Cancel" or any dismissal (false).
ThemedDialog {
    id: dialog

    property string address

    function ask(appAddress) {
        address = appAddress;
        begin();
    }

    title: PanelRules.externalAppPromptTitle
    dismissAnswer: false

    PlainText {
        objectName: "externalAppPrompt"
        width: parent.width
        text: PanelRules.externalAppPromptText(dialog.address)
        color: dialog.theme.ink
        font: dialog.theme.ui(14)
        wrapMode: Text.Wrap
        lineHeight: 1.25
    }

    buttons: [
        ThemedDialogButton {
            objectName: "cancelButton"
            text: "Cancel"
            onClicked: dialog.finish(false)
        },
        ThemedDialogButton {
            objectName: "openAppButton"
            text: "Open app"
            emphasised: true
            onClicked: dialog.finish(true)
        }
    ]
}

import QtQuick
import Brindle

// Asks what to do with a pop-up that a page wants to open.
//   ask(address): opens for the pop-up's address.
//   signal answered(var answer): true = allow once, false = always block the site,
//     null = cancel or any dismissal (nothing happens).
ThemedDialog {
    id: dialog

    property string address

    readonly property var l10n: Providers.l10nProvider.state

    function ask(popupAddress) {
        address = popupAddress;
        begin();
    }

    title: l10n.t("popupTitle", "Allow pop-up?")
    dismissAnswer: null

    PlainText {
        width: parent.width
        text: dialog.l10n.t("popupBody", "This page wants to open a new tab:")
        color: dialog.theme.ink
        font: dialog.theme.ui(14)
        wrapMode: Text.Wrap
        lineHeight: 1.25
    }

    Rectangle {
        width: parent.width
        height: addressText.implicitHeight + 16
        radius: 12
        color: dialog.colors.controlActive

        PlainText {
            id: addressText
            objectName: "popupAddress"
            x: 12
            width: parent.width - 24
            anchors.verticalCenter: parent.verticalCenter
            text: dialog.address
            color: dialog.theme.muted
            font: dialog.theme.ui(13)
            wrapMode: Text.WrapAnywhere
            maximumLineCount: 4
            elide: Text.ElideRight
        }
    }

    buttons: [
        ThemedDialogButton {
            objectName: "cancelButton"
            text: dialog.l10n.t("cancel", "Cancel")
            onClicked: dialog.finish(null)
        },
        ThemedDialogButton {
            objectName: "allowOnceButton"
            text: dialog.l10n.t("allowOnce", "Allow once")
            onClicked: dialog.finish(true)
        },
        ThemedDialogButton {
            objectName: "blockForeverButton"
            text: dialog.l10n.t("blockForever", "Always block")
            emphasised: true
            onClicked: dialog.finish(false)
        }
    ]
}

import QtQuick
import Brindle

// A site's (or a proxy's) request for a user name and password. Cancel lets the page show what
// the server sends to those who do not sign in.
//   signIn: the page host's PageSignIn, asking.
PageQuestionDialog {
    id: dialog

    property var signIn

    readonly property var l10n: Providers.l10nProvider.state

    objectName: "signInDialog"
    title: l10n.t("signInTitle", "Sign in")
    dismissAnswer: false

    onOpened: {
        userName.field.forceActiveFocus()
        userName.field.selectAll()
    }
    onAnswered: function (answer) {
        if (!dialog.signIn)
            return
        if (answer)
            dialog.signIn.signIn(userName.text, password.text)
        else
            dialog.signIn.cancel()
    }

    PlainText {
        width: parent.width
        text: dialog.signIn && dialog.signIn.proxy
              ? dialog.l10n.t("signInProxyBody", "The proxy asks for a user name and password:")
              : dialog.l10n.t("signInBody", "This site asks for a user name and password:")
        color: dialog.theme.ink
        font: dialog.theme.ui(14)
        wrapMode: Text.Wrap
        lineHeight: 1.25
    }

    Rectangle {
        width: parent.width
        height: hostColumn.implicitHeight + 16
        radius: 12
        color: dialog.colors.controlActive

        Column {
            id: hostColumn
            x: 12
            width: parent.width - 24
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            PlainText {
                objectName: "signInHost"
                width: parent.width
                text: dialog.signIn ? dialog.signIn.host : ""
                color: dialog.theme.ink
                font: dialog.theme.ui(14, Font.Medium)
                elide: Text.ElideMiddle
            }
            PlainText {
                width: parent.width
                visible: dialog.signIn !== null && dialog.signIn.realm !== ""
                text: dialog.l10n.t("signInRealm", "It calls the area:") + " " + (dialog.signIn ? dialog.signIn.realm : "")
                color: dialog.theme.muted
                font: dialog.theme.ui(13)
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
            }
        }
    }

    ThemedTextField {
        id: userName
        objectName: "signInUser"
        width: parent.width
        label: dialog.l10n.t("userName", "User name")
        Connections {
            target: userName.field
            function onAccepted() { password.field.forceActiveFocus() }
        }
    }

    ThemedTextField {
        id: password
        objectName: "signInPassword"
        width: parent.width
        label: dialog.l10n.t("password", "Password")
        Component.onCompleted: field.echoMode = TextInput.Password
        Connections {
            target: password.field
            function onAccepted() { dialog.finish(true) }
        }
    }

    buttons: [
        ThemedDialogButton {
            objectName: "signInCancel"
            text: dialog.l10n.t("cancel", "Cancel")
            onClicked: dialog.finish(false)
        },
        ThemedDialogButton {
            objectName: "signInSubmit"
            text: dialog.l10n.t("signIn", "Sign in")
            emphasised: true
            onClicked: dialog.finish(true)
        }
    ]
}

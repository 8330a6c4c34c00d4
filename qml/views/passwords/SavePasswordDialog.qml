import QtQuick
import Brindle

// Offers to keep a login the page just submitted: the site's host, the user name and a note on
// what saving means. Nothing is kept unless the user presses Save.
//   ask(host, username): opens for that login (both shown as plain text).
//   signal answered(var save): Save (true), Not now or any dismissal (false).
ThemedDialog {
    id: dialog

    property string host
    property string username

    function ask(forHost, forUsername) {
        host = forHost;
        username = forUsername;
        begin();
    }

    title: "Save password?"
    dismissAnswer: false

    PlainText {
        objectName: "saveHost"
        width: parent.width
        text: dialog.host
        color: dialog.theme.ink
        font: dialog.theme.ui(15, Font.Bold)
        elide: Text.ElideRight
    }

    PlainText {
        objectName: "saveUsername"
        width: parent.width
        text: dialog.username
        color: dialog.theme.ink
        font: dialog.theme.ui(14)
        elide: Text.ElideRight
    }

    PlainText {
        width: parent.width
        text: "Saved passwords are encrypted locally. Page scripts can read a password after it is filled."
        color: dialog.theme.muted
        font: dialog.theme.ui(13)
        wrapMode: Text.Wrap
        lineHeight: 1.25
    }

    buttons: [
        ThemedDialogButton {
            objectName: "notNowButton"
            text: "Not now"
            onClicked: dialog.finish(false)
        },
        ThemedDialogButton {
            objectName: "saveButton"
            text: "Save"
            emphasised: true
            onClicked: dialog.finish(true)
        }
    ]
}

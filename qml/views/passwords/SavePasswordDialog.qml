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
        color: Theme.text
        font: Theme.textStyle(Theme.subtitleSize, Theme.boldWeight)
        elide: Text.ElideRight
    }

    PlainText {
        objectName: "saveUsername"
        width: parent.width
        text: dialog.username
        color: Theme.text
        font: Theme.textStyle(Theme.labelSize, Theme.normalWeight)
        elide: Text.ElideRight
    }

    PlainText {
        width: parent.width
        text: "Saved passwords are encrypted locally. Page scripts can read a password after it is filled."
        color: Theme.textMuted
        font: Theme.textStyle(Theme.bodySize, Theme.normalWeight)
        wrapMode: Text.Wrap
        lineHeight: 1.25
    }

    buttons: [
        TextButton {
            objectName: "notNowButton"
            text: "Not now"
            onClicked: dialog.finish(false)
        },
        TextButton {
            objectName: "saveButton"
            text: "Save"
            emphasised: true
            onClicked: dialog.finish(true)
        }
    ]
}

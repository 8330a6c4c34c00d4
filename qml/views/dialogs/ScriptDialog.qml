import QtQuick
import Brindle

// The page's alert, confirm, prompt and leave-page question, in the browser's look. The page's
// text is shown as plain text, under the host that asks.
//   dialogs: the page host's PageDialogs, asking.
PageQuestionDialog {
    id: dialog

    property PageDialogs dialogs

    readonly property var l10n: Providers.l10nProvider.state
    readonly property int kind: dialogs ? dialogs.kind : PageDialogs.None
    readonly property bool leaving: kind === PageDialogs.LeavePage
    readonly property bool prompting: kind === PageDialogs.Prompt

    objectName: "scriptDialog"
    title: leaving ? l10n.t("leavePageTitle", "Leave this page?") : l10n.t("pageSays", "This page says")
    dismissAnswer: false

    onOpened: {
        if (prompting) {
            field.field.forceActiveFocus()
            field.field.selectAll()
        } else {
            acceptButton.forceActiveFocus()
        }
    }
    onAnswered: function (answer) {
        if (!dialog.dialogs)
            return
        if (answer)
            dialog.dialogs.accept(field.text)
        else
            dialog.dialogs.reject()
    }

    PlainText {
        width: parent.width
        visible: !dialog.leaving && text !== ""
        text: dialog.dialogs ? dialog.dialogs.host : ""
        color: dialog.theme.muted
        font: dialog.theme.ui(13, Font.Medium)
        elide: Text.ElideMiddle
    }

    PlainText {
        objectName: "scriptDialogMessage"
        width: parent.width
        visible: text !== ""
        text: dialog.leaving ? dialog.l10n.t("leavePageBody", "Changes you made may not be saved.")
                             : (dialog.dialogs ? dialog.dialogs.message : "")
        color: dialog.theme.ink
        font: dialog.theme.ui(14)
        wrapMode: Text.Wrap
        lineHeight: 1.25
        maximumLineCount: 14
        elide: Text.ElideRight
    }

    ThemedTextField {
        id: field
        objectName: "scriptDialogField"
        width: parent.width
        visible: dialog.prompting
        text: dialog.dialogs ? dialog.dialogs.defaultText : ""
        Connections {
            target: field.field
            function onAccepted() { dialog.finish(true) }
        }
    }

    buttons: [
        ThemedDialogButton {
            objectName: "scriptDialogCancel"
            visible: dialog.kind !== PageDialogs.Alert
            text: dialog.leaving ? dialog.l10n.t("stayOnPage", "Stay") : dialog.l10n.t("cancel", "Cancel")
            onClicked: dialog.finish(false)
        },
        ThemedDialogButton {
            id: acceptButton
            objectName: "scriptDialogAccept"
            text: dialog.leaving ? dialog.l10n.t("leavePage", "Leave") : dialog.l10n.t("dialogOk", "OK")
            emphasised: true
            onClicked: dialog.finish(true)
        }
    ]
}

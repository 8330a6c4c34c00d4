import QtQuick
import Brindle

// Asks how much of the history to delete: the last hour, today, the last seven days or all of
// it (chosen at first), and to confirm it, since it cannot be undone.
//   ask(): opens with "everything" chosen.
//   signal answered(var range): "hour", "today", "week" or "all" for the delete button; null for
//   Cancel or any dismissal.
ThemedDialog {
    id: dialog

    property string range: "all"
    readonly property var l10n: Providers.l10nProvider.state

    function ask() {
        range = "all"
        begin()
    }

    title: l10n.t("clearHistory")
    dismissAnswer: null

    Column {
        width: parent.width
        spacing: 2

        Repeater {
            model: [{value: "hour", label: dialog.l10n.t("clearLastHour")},
                    {value: "today", label: dialog.l10n.t("clearToday")},
                    {value: "week", label: dialog.l10n.t("clearLastWeek")},
                    {value: "all", label: dialog.l10n.t("clearEverything")}]

            Rectangle {
                id: choice
                required property var modelData
                readonly property bool chosen: dialog.range === choice.modelData.value
                objectName: "historyRange_" + choice.modelData.value
                width: parent.width
                height: 40
                radius: 10
                color: choiceHover.hovered ? dialog.colors.controlHover : "transparent"
                Accessible.role: Accessible.RadioButton
                Accessible.name: choice.modelData.label
                Accessible.checked: choice.chosen

                MaterialIcon {
                    id: mark
                    anchors.left: parent.left
                    anchors.leftMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    name: choice.chosen ? "radio_button_checked" : "radio_button_unchecked"
                    size: 20
                    color: choice.chosen ? dialog.colors.accent : dialog.theme.muted
                }
                PlainText {
                    anchors.left: mark.right
                    anchors.leftMargin: 12
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: choice.modelData.label
                    color: dialog.theme.ink
                    font: dialog.theme.ui(14)
                    elide: Text.ElideRight
                }
                HoverHandler { id: choiceHover }
                TapHandler { onTapped: dialog.range = choice.modelData.value }
            }
        }
    }

    PlainText {
        width: parent.width
        text: dialog.range === "all" ? dialog.l10n.t("clearHistoryConfirm") : dialog.l10n.t("clearHistoryRangeConfirm")
        color: dialog.theme.muted
        font: dialog.theme.ui(13)
        wrapMode: Text.Wrap
        lineHeight: 1.2
    }

    buttons: [
        ThemedDialogButton {
            objectName: "cancelButton"
            text: dialog.l10n.t("cancel")
            onClicked: dialog.finish(null)
        },
        ThemedDialogButton {
            objectName: "confirmButton"
            text: dialog.l10n.t("delete")
            emphasised: true
            onClicked: dialog.finish(dialog.range)
        }
    ]
}

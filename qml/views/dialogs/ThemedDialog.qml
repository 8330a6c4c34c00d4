import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Brindle

// The frame and answer mechanics of the shell's dialogs: a rounded card centred over the
// window with a title, its content and a row of buttons on the right. Every opening ends in
// exactly one answered(answer): the value given to finish(), or dismissAnswer when the user
// closed the dialog any other way (click outside, Escape).
//   title: heading text.
//   dismissAnswer: the answer for a dismissal.
//   content (default): the body items, laid out in a column.
//   buttons: the button items, laid out in a row.
//   finish(answer): answers and closes.
//   begin(): opens for a new question; an unanswered earlier question is answered as dismissed.
//   signal answered(var answer)
// Closed, it gives the keyboard back to the item that had it when it opened: the controls would
// hand it to the window's root, where a field of a page over the browser never gets it back.
Popup {
    id: dialog

    property string title
    property var dismissAnswer: null
    default property alias content: body.data
    property alias buttons: buttonRow.data

    signal answered(var answer)

    readonly property var theme: Providers.themeProvider
    readonly property var app: theme.app
    readonly property var colors: theme.desktop

    property bool settled: true
    property var answer: null
    property Item focusBefore: null

    function begin() {
        if (!settled)
            answered(dismissAnswer);
        else
            focusBefore = parent ? parent.Window.activeFocusItem : null;
        settled = false;
        answer = dismissAnswer;
        open();
    }

    function finish(value) {
        answer = value;
        close();
    }

    onClosed: {
        const back = focusBefore;
        focusBefore = null;
        if (back && back.visible)
            back.forceActiveFocus(Qt.PopupFocusReason);
        if (settled)
            return;
        settled = true;
        answered(answer);
    }

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 400, 400)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 24
    topPadding: 22

    T.Overlay.modal: Rectangle {
        color: dialog.theme.isDark ? Qt.rgba(0.04, 0.03, 0.07, 0.55) : Qt.rgba(0.16, 0.12, 0.28, 0.22)
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 140; easing.type: Easing.OutCubic }
        NumberAnimation { property: "scale"; from: 0.96; to: 1; duration: 140; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 100; easing.type: Easing.InCubic }
    }

    background: Item {
        PanelShadow {
            anchors.fill: parent
            radius: dialog.app.dialogRadius
            reach: 24
            offset: 8
            color: dialog.colors.shadow
        }
        Rectangle {
            anchors.fill: parent
            radius: dialog.app.dialogRadius
            color: dialog.app.dialog
            border.width: 1
            border.color: dialog.colors.hairline
        }
    }

    contentItem: Column { // qmllint disable deferred-property-id
        spacing: 0

        Accessible.role: Accessible.Dialog
        Accessible.name: dialog.title

        PlainText {
            width: parent.width
            text: dialog.title
            color: dialog.theme.ink
            font: dialog.theme.ui(20, Font.Medium)
            wrapMode: Text.Wrap
        }

        Item { width: 1; height: 16 }

        Column {
            id: body
            width: parent.width
            spacing: 12
        }

        Item { width: 1; height: 24 }

        Row {
            id: buttonRow
            anchors.right: parent.right
            spacing: 8
        }
    }
}

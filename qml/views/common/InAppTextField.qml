import QtQuick
import Brindle

// The browser's own one-line text field (the omnibox's input): a plain text input that also
// becomes the in-app keyboard's target while focused, where such a keyboard exists. Enter, or
// the keyboard's submit key, emits submitted(text). Right-click or the context-menu key opens
// the cut, copy, paste and select-all menu.
TextInput {
    id: field

    signal submitted(string text)

    selectByMouse: true
    clip: true
    inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
    onAccepted: submitted(text)
    Keys.onMenuPressed: contextMenu.openAtCursor()

    EditableMenuTrigger {
        id: contextMenu
    }

    InAppTextFieldBinding {
        field: field
        onSubmitted: function (text) { field.submitted(text) }
    }
}

import QtQuick
import Brindle

// Asks for the master password, to set (or change) it or to unlock the vault with it.
//   ask(unlock): opens empty, in unlock mode when `unlock`, else in set mode.
//   unlocking (read-only): the mode of the current question.
//   signal answered(var password): the typed text, or "" for Cancel and any dismissal.
SecretDialog {
    id: dialog

    property bool unlocking: false

    function askFor(unlock) {
        unlocking = unlock;
        ask();
    }

    title: unlocking ? "Unlock passwords" : "Set master password"
    label: "Master password"
    hint: "Use at least 10 characters."
    submitLabel: unlocking ? "Unlock" : "Save"
}

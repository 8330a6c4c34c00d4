import QtQuick
import Brindle

// Asks for the passphrase that seals a password export, or opens one.
//   ask(): opens empty.   importing: titled for opening an export instead of writing one.
//   signal answered(var passphrase): the typed text, or "" for Cancel and any dismissal.
SecretDialog {
    property bool importing: false

    title: importing ? "Unlock password export" : "Encrypt password export"
    label: "Export passphrase"
    hint: "At least 10 characters. Keep it somewhere safe."
    submitLabel: "Continue"
}

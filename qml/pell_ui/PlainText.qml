import QtQuick

// The chrome's only text element. Page titles, addresses, file names and server messages reach
// the chrome from outside; as plain text they can neither style the chrome nor make it fetch
// the pictures that rich text would load. Nothing overrides the format (the QML rule test
// refuses it), so every text shown this way is its literal characters.
Text {
    textFormat: Text.PlainText
}

import QtQuick

// Selectable text, and editable unless readOnly, that is always its literal characters: the
// developer panel shows page data and scripts with it. Nothing overrides the format (the QML
// rule test refuses it).
TextEdit {
    textFormat: TextEdit.PlainText
    selectByMouse: true
    wrapMode: TextEdit.NoWrap
}

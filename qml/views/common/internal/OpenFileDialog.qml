import QtQuick
import QtQuick.Dialogs

// The dialog behind OpenFileChooser, loaded by its address so that its module is set up only
// when a file is first asked for.
FileDialog {
    property bool saving: false
    fileMode: saving ? FileDialog.SaveFile : FileDialog.OpenFile
}

import QtQuick
import QtQuick.Dialogs

// The platform's folder dialog behind PageFileChooser, loaded by its address like the file dialog.
FolderDialog {}

import QtQuick
import QtQuick.Dialogs

// The platform's file dialog behind PageFileChooser, loaded by its address so that its module
// is set up only when a page first asks for a file.
FileDialog {}

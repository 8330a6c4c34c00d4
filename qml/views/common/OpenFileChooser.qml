import QtQuick
import QtQuick.Window

// Asks the user for one file to open, in the file dialog. The dialog (and the module behind it)
// is built the first time it is wanted rather than with the window: no screen shows it at start,
// and setting that module up would hold up every start.
//   title, nameFilters: as the file dialog's.   folder: where it first opens (where the files it
//   asks for are usually written); empty for the dialog's own choice.   chosen(file): the file
//   the user accepted.   saving: ask for a file to write instead (a new name may be typed);
//   suggestedFile: the file the dialog offers when it opens.
Item {
    id: chooser

    property string title
    property var nameFilters: []
    property url folder
    property bool saving: false
    property url suggestedFile
    readonly property bool opened: dialog.item !== null && dialog.item.visible // qmllint disable type
    // The file dialog once built (null before the first open()).
    readonly property alias dialog: dialog.item

    signal chosen(url file)

    function open() {
        dialog.active = true
        if (!dialog.item)
            return
        if (chooser.folder.toString() !== "") // qmllint disable type
            dialog.item.currentFolder = chooser.folder
        if (chooser.suggestedFile.toString() !== "")
            dialog.item.selectedFile = chooser.suggestedFile // qmllint disable type
        dialog.item.open() // qmllint disable type
    }

    Loader {
        id: dialog
        active: false
        source: Qt.resolvedUrl("internal/OpenFileDialog.qml")
        onLoaded: {
            item.parentWindow = Qt.binding(function () { return chooser.Window.window })
            item.title = Qt.binding(function () { return chooser.title })
            item.nameFilters = Qt.binding(function () { return chooser.nameFilters })
            item.saving = chooser.saving
            if (chooser.folder.toString() !== "")
                item.currentFolder = chooser.folder
            item.accepted.connect(function () { chooser.chosen(dialog.item.selectedFile) })
        }
    }
}

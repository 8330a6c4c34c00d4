import QtQuick
import QtQuick.Window
import Brindle

// Answers a page's file field in the platform's file dialog (the one the browser's own imports
// use): one file, several, a folder, or where to save one, with the field's accepted types as
// the first filter. Nothing of it is built before a page first asks.
//   files: the page host's PageFiles.
Item {
    id: chooser

    property PageFiles files

    readonly property var l10n: Providers.l10nProvider.state
    readonly property bool folder: files !== null && files.mode === PageFiles.Folder

    function title(mode) {
        switch (mode) {
        case PageFiles.OpenMany:
            return l10n.t("chooseFiles", "Choose files")
        case PageFiles.Folder:
            return l10n.t("chooseFolder", "Choose a folder")
        case PageFiles.Save:
            return l10n.t("saveFileAs", "Save as")
        }
        return l10n.t("chooseFile", "Choose a file")
    }

    // FileDialog.fileMode for each of the field's modes but the folder.
    function fileMode(mode) {
        switch (mode) {
        case PageFiles.OpenMany:
            return 1
        case PageFiles.Save:
            return 2
        }
        return 0
    }

    Connections {
        target: chooser.files
        function onQuestionChanged() {
            if (!chooser.files.asking)
                return
            const loader = chooser.folder ? folderDialog : fileDialog
            loader.active = true
            const dialog = loader.item
            dialog.title = chooser.title(chooser.files.mode)
            if (!chooser.folder) {
                dialog.fileMode = chooser.fileMode(chooser.files.mode)
                dialog.nameFilters = chooser.files.nameFilters(chooser.l10n.t("acceptedFiles", "Accepted files"),
                                                                chooser.l10n.t("allFiles", "All files"))
                if (chooser.files.mode === PageFiles.Save)
                    dialog.selectedFile = chooser.files.suggestedFile
            }
            dialog.open()
        }
    }

    Loader {
        id: fileDialog
        active: false
        source: Qt.resolvedUrl("internal/PageFileDialog.qml")
        onLoaded: {
            item.parentWindow = Qt.binding(function () { return chooser.Window.window })
            item.accepted.connect(function () {
                chooser.files.choose(fileDialog.item.fileMode === 1 ? fileDialog.item.selectedFiles
                                                                     : [fileDialog.item.selectedFile])
            })
            item.rejected.connect(function () { chooser.files.cancel() })
        }
    }

    Loader {
        id: folderDialog
        active: false
        source: Qt.resolvedUrl("internal/PageFolderDialog.qml")
        onLoaded: {
            item.parentWindow = Qt.binding(function () { return chooser.Window.window })
            item.accepted.connect(function () { chooser.files.choose([folderDialog.item.selectedFolder]) })
            item.rejected.connect(function () { chooser.files.cancel() })
        }
    }
}

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Brindle

// The media picker and the wait before it. While the page is searched, a small dialog with the
// bird stands over the window and cannot be dismissed; then the picker slides up with what was
// found. A search that fails ends in a brief message instead of the picker.
//   active (read-only): the picker or its wait is on.
//   open(host, images, pageUrl): searches the page of `host` for images (or videos).
//   close(): leaves the picker, as its close button does (not while it waits or is busy).
//   signal closed()
Item {
    id: pickerLayer

    readonly property bool active: screen.active
    property PageHost host: null
    property bool images: true
    property string pageUrl

    signal closed()

    anchors.fill: parent

    function open(host, images, pageUrl) {
        screen.active = false
        pickerLayer.host = host
        pickerLayer.images = images
        pickerLayer.pageUrl = pageUrl
        // First: a search that answers at once closes it again.
        loading.open()
        screen.active = true
    }

    function close() {
        const picker = screen.item as MediaPickerScreen
        if (picker)
            picker.close()
    }

    function finish() {
        loading.close()
        screen.active = false
        pickerLayer.closed()
    }

    Loader {
        id: screen
        anchors.fill: parent
        active: false
        sourceComponent: MediaPickerScreen {
            objectName: "mediaPicker"
            host: pickerLayer.host
            images: pickerLayer.images
            pageUrl: pickerLayer.pageUrl
            onShownChanged: if (shown) loading.close()
            onCloseRequested: pickerLayer.finish()
            onExtractionFailed: function (message) {
                pickerLayer.finish()
                AppToast.error(pickerLayer, Providers.l10nProvider.state.t("error") + ": " + message)
            }
        }
    }

    Popup {
        id: loading
        objectName: "mediaLoadingDialog"
        readonly property var theme: Providers.themeProvider
        parent: T.Overlay.overlay
        anchors.centerIn: parent
        modal: true
        closePolicy: Popup.NoAutoClose
        padding: 22

        T.Overlay.modal: Rectangle {
            color: loading.theme.isDark ? Qt.rgba(0.04, 0.03, 0.07, 0.55) : Qt.rgba(0.16, 0.12, 0.28, 0.22)
        }
        background: Rectangle {
            radius: loading.theme.app.dialogRadius
            color: loading.theme.app.dialog
            border.width: 1
            border.color: loading.theme.desktop.hairline
        }
        contentItem: BirdLoader {
            size: 40
            label: "Loading"
        }
    }
}

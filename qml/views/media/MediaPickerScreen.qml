import QtQuick
import QtQuick.Controls.Basic
import Brindle

// The media picker over the whole window: the page's images (with a second tab for the larger
// pictures behind same-host links) or videos, a minimum-size filter, one selection per tab, and
// "Download selected" to the download queue. Holding a tile shows it large. A pinch, Ctrl+wheel
// or Ctrl+Plus / Ctrl+Minus change the number of columns; Ctrl+A selects all, Ctrl+S downloads,
// Ctrl+] and Ctrl+[ switch between the tabs.
// It searches the page first and stays hidden until the answer: then it slides up with what was
// found (shown), or reports why the search failed and never shows.
//   host: the page host to search.   images: images (true) or videos.   pageUrl: the address.
//   shown (read-only): the search has answered and the screen is on.
//   signal closeRequested()   signal extractionFailed(string message)
FocusScope {
    id: screen

    required property PageHost host
    required property bool images
    required property string pageUrl

    signal closeRequested()
    signal extractionFailed(string message)

    readonly property var colors: Providers.themeProvider.desktop
    readonly property var l10n: Providers.l10nProvider.state
    readonly property alias picker: pickerState
    readonly property int columns: Providers.pageImagesGridColumnsProvider.state
    property var heldItem: null
    property bool shown: false
    visible: screen.shown

    // Not while the page is searched or the download is handed over, nor while a preview is held.
    function close() { if (screen.shown && !pickerState.busy && screen.heldItem === null) screen.closeRequested() }

    // Slides up from the bottom edge.
    transform: Translate { id: rise; y: screen.height }
    NumberAnimation { id: entrance; target: rise; property: "y"; to: 0; duration: 260; easing.type: Easing.OutCubic }
    function setColumns(n) { settings.setImageColumns(Math.max(1, Math.min(3, n))) }

    SettingsActions {
        id: settings
        container: Providers
        onErrorReported: function (message) { AppToast.error(screen, message) }
    }

    PageMediaState {
        id: pickerState
        queue: Providers.mediaDownloadQueueProvider
        profile: Providers.webProfileProvider
        minimum: screen.images ? Providers.quickImageMinResolutionProvider.state : 0
        onCloseRequested: screen.closeRequested()
        onErrorReported: function (message) { AppToast.error(screen, screen.l10n.t("error") + ": " + message) }
        Component.onCompleted: extractFrom(screen.host, screen.images, screen.pageUrl)
        onExtracted: function (error) {
            if (screen.shown)
                return
            if (error !== "") {
                screen.extractionFailed(error)
                return
            }
            screen.shown = true
            entrance.start()
            screen.forceActiveFocus()
        }
    }

    Keys.onPressed: function (event) {
        if (event.modifiers & Qt.ControlModifier && (event.key === Qt.Key_Plus || event.key === Qt.Key_Equal)) {
            screen.setColumns(screen.columns - 1)
            event.accepted = true
        } else if (event.modifiers & Qt.ControlModifier && event.key === Qt.Key_Minus) {
            screen.setColumns(screen.columns + 1)
            event.accepted = true
        } else if (event.matches(StandardKey.SelectAll)) {
            if (!pickerState.allVisibleSelected) pickerState.toggleAll()
            event.accepted = true
        } else if (event.matches(StandardKey.Save)) {
            pickerState.download()
            event.accepted = true
        } else if (event.modifiers & Qt.ControlModifier && (event.key === Qt.Key_BracketRight || event.key === Qt.Key_BracketLeft)) {
            pickerState.tab = 1 - pickerState.tab
            event.accepted = true
        }
    }

    Rectangle {
        anchors.fill: parent
        color: screen.colors.isDark ? "#2A2732" : "#F7F5FA"
    }
    MouseArea { anchors.fill: parent; hoverEnabled: true; acceptedButtons: Qt.AllButtons; Accessible.ignored: true }

    Item {
        id: titleBar
        width: parent.width
        height: 60

        FitText {
            objectName: "pickerTitle"
            anchors.left: parent.left
            anchors.leftMargin: 24
            anchors.right: actions.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: screen.l10n.t(screen.images ? "listImages" : "listVideos") + " ("
                  + (pickerState.linkedLoading && pickerState.tab === 1 ? "…" : pickerState.visibleCount) + ")"
            color: screen.colors.ink
            font: Providers.themeProvider.ui(22, Font.Bold)
        }
        Row {
            id: actions
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            ThemedDialogButton {
                objectName: "selectAllButton"
                anchors.verticalCenter: parent.verticalCenter
                visible: pickerState.visibleCount > 0 && !(pickerState.linkedLoading && pickerState.tab === 1)
                enabled: !pickerState.busy
                text: screen.l10n.t(pickerState.allVisibleSelected ? "deselectAll" : "selectAll")
                onClicked: pickerState.toggleAll()
            }
            GlassIconButton {
                objectName: "closePickerButton"
                anchors.verticalCenter: parent.verticalCenter
                icon: "close"
                tooltip: screen.l10n.t("close")
                enabled: !pickerState.busy
                onClicked: screen.close()
            }
        }
    }

    UnderlineTabBar {
        id: tabs
        objectName: "pickerTabs"
        anchors.top: titleBar.bottom
        width: parent.width
        visible: screen.images
        height: visible ? implicitHeight : 0
        labels: [screen.l10n.t("pageImagesOnPage"), screen.l10n.t("pageImagesLinked")]
        currentIndex: pickerState.tab
        onCurrentIndexChanged: pickerState.tab = currentIndex
    }

    MinimumSizeChips {
        id: filter
        anchors.top: tabs.bottom
        anchors.topMargin: 10
        x: 24
        width: parent.width - 48
        visible: screen.images
        height: visible ? implicitHeight : 0
        enabled: !pickerState.busy
        minimum: pickerState.minimum
        onChosen: function (minimum) { settings.setMinimumImageSize(minimum) }
    }

    Item {
        id: body
        anchors.top: filter.bottom
        anchors.topMargin: 10
        anchors.bottom: bottomBar.top
        width: parent.width

        BirdLoader {
            anchors.centerIn: parent
            size: 72
            visible: pickerState.tab === 1 && pickerState.linkedLoading
        }
        PlainText {
            objectName: "pickerMessage"
            anchors.centerIn: parent
            width: parent.width - 48
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            visible: text !== "" && !(pickerState.tab === 1 && pickerState.linkedLoading)
            text: {
                if (pickerState.tab === 1) {
                    if (pickerState.linkedError !== "")
                        return screen.l10n.t("error") + ": " + pickerState.linkedError
                    if (pickerState.linkedCount === 0)
                        return screen.l10n.t("noLinkedImages")
                } else if (pickerState.pageItemCount === 0) {
                    return screen.l10n.t("noMediaFound")
                }
                return pickerState.visibleCount === 0 ? screen.l10n.t("noMatchingImages") : ""
            }
            color: screen.colors.muted
            font: Providers.themeProvider.ui(15)
        }

        GridView {
            id: grid
            objectName: "mediaGrid"
            anchors.fill: parent
            anchors.margins: 12
            visible: pickerState.visibleCount > 0
            clip: true
            focus: true
            model: pickerState.model
            boundsBehavior: Flickable.StopAtBounds
            readonly property real aspect: screen.columns === 1 ? 0.92 : 0.78
            cellWidth: width / screen.columns
            cellHeight: (cellWidth - 8) / aspect + 8
            delegate: Item {
                id: cell
                required property var model
                width: grid.cellWidth
                height: grid.cellHeight
                MediaTile {
                    objectName: "mediaTile"
                    anchors.fill: parent
                    anchors.rightMargin: 8
                    anchors.bottomMargin: 8
                    enabled: !pickerState.busy
                    url: cell.model.url
                    thumb: MediaPictures.source(cell.model.thumb, screen.pageUrl)
                    caption: cell.model.caption
                    isVideo: cell.model.isVideo
                    selected: cell.model.selected
                    canPreview: cell.model.canPreview
                    onToggled: pickerState.toggle(cell.model.url)
                    onPreviewShown: screen.heldItem = {
                        url: MediaPictures.source(cell.model.url, screen.pageUrl),
                        thumb: MediaPictures.source(cell.model.thumb, screen.pageUrl),
                        w: cell.model.w, h: cell.model.h, isVideo: cell.model.isVideo
                    }
                    onPreviewHidden: screen.heldItem = null
                }
            }
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            WheelHandler {
                acceptedModifiers: Qt.ControlModifier
                onWheel: function (event) { screen.setColumns(screen.columns + (event.angleDelta.y > 0 ? -1 : 1)) }
            }
        }

        ColumnPinch {
            id: pinch
            columns: screen.columns
            onColumnsWanted: function (columns) { screen.setColumns(columns) }
        }
        // Two fingers only: one finger still scrolls the grid and taps the tiles.
        MultiPointTouchArea {
            anchors.fill: grid
            mouseEnabled: false
            minimumTouchPoints: 2
            maximumTouchPoints: 2
            onPressed: function (points) { for (const point of points) pinch.press(point.pointId, Qt.point(point.x, point.y)) }
            onUpdated: function (points) { for (const point of points) pinch.move(point.pointId, Qt.point(point.x, point.y)) }
            onReleased: function (points) { for (const point of points) pinch.release(point.pointId) }
            onCanceled: function (points) { for (const point of points) pinch.release(point.pointId) }
        }
    }

    Item {
        id: bottomBar
        anchors.bottom: parent.bottom
        width: parent.width
        height: 72
        Rectangle { width: parent.width; height: 1; color: screen.colors.hairline }
        ThemedDialogButton {
            objectName: "downloadSelectedButton"
            anchors.centerIn: parent
            emphasised: true
            icon: "download"
            enabled: !pickerState.busy && pickerState.selectionCount > 0
            opacity: enabled ? 1 : 0.5
            text: screen.l10n.t("downloadSelected") + " (" + pickerState.selectionCount + ")"
            onClicked: if (enabled) pickerState.download()
        }
    }

    HoldPreview {
        anchors.fill: parent
        item: screen.heldItem
    }
}

import QtQuick
import QtQuick.Controls.Basic
import Brindle

// The quick image panel: a card at the side of the window with the page's images as a grid of
// two columns; one click saves one image through the download queue and closes the card. It
// shares the minimum-size filter with the media picker and can be pinned (the shell then gives
// it the window's full height).
//   host: the page host to search.   pageUrl: the address the page committed to, the referrer of
//   its pictures and saves.   reloadToken: a change searches the page again (the old grid stays
//   until the new list comes).
//   signal closeRequested()
FocusScope {
    id: panel

    required property PageHost host
    required property string pageUrl
    property int reloadToken: 0

    signal closeRequested()

    readonly property var colors: Providers.themeProvider.desktop
    readonly property var l10n: Providers.l10nProvider.state
    readonly property bool pinned: Providers.quickImagePinnedProvider.state
    readonly property alias media: mediaState

    function reload() { mediaState.extractFrom(panel.host, true, panel.pageUrl) }
    // Whoever changes the address changes the token with it, so one search follows both.
    onReloadTokenChanged: reload()

    SettingsActions {
        id: settings
        container: Providers
        onErrorReported: function (message) { AppToast.error(panel, message) }
    }

    PageMediaState {
        id: mediaState
        queue: Providers.mediaDownloadQueueProvider
        minimum: Providers.quickImageMinResolutionProvider.state
        onCloseRequested: panel.closeRequested()
        onErrorReported: function (message) { AppToast.error(panel, panel.l10n.t("error", "Error") + ": " + message) }
        Component.onCompleted: panel.reload()
    }

    // Slides in from the right over 180 ms.
    opacity: 0
    transform: Translate { id: slide; x: panel.width }
    Component.onCompleted: entrance.start()
    ParallelAnimation {
        id: entrance
        NumberAnimation { target: panel; property: "opacity"; to: 1; duration: 180; easing.type: Easing.OutCubic }
        NumberAnimation { target: slide; property: "x"; to: 0; duration: 180; easing.type: Easing.OutCubic }
    }

    PanelShadow { anchors.fill: card; radius: 22 }
    Rectangle {
        id: card
        anchors.fill: parent
        radius: 22
        color: panel.colors.cardSurface
        border.width: 1
        border.color: panel.colors.hairline
    }
    MouseArea { anchors.fill: card; hoverEnabled: true; acceptedButtons: Qt.AllButtons; Accessible.ignored: true }

    Item {
        id: header
        x: 16
        y: 10
        width: parent.width - 28
        height: 40
        PlainText {
            anchors.left: parent.left
            anchors.right: buttons.left
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            text: panel.l10n.t("listImages", "Page images")
            color: panel.colors.ink
            font: Providers.themeProvider.ui(16, Font.Bold)
        }
        Row {
            id: buttons
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            GlassIconButton {
                objectName: "pinQuickImagesButton"
                size: 30
                flat: true
                // Filled in the accent colour while pinned, outlined otherwise.
                icon: "push_pin"
                outlineIcon: panel.pinned ? "" : "push_pin"
                checkable: true
                checked: panel.pinned
                tooltip: panel.pinned ? panel.l10n.t("unpinPanel", "Unpin") : panel.l10n.t("pinPanel", "Pin")
                onClicked: settings.setSwitch(Providers.quickImagePinnedProvider, !panel.pinned)
            }
            GlassIconButton {
                objectName: "closeQuickImagesButton"
                size: 30
                flat: true
                icon: "close"
                tooltip: panel.l10n.t("close")
                onClicked: panel.closeRequested()
            }
        }
    }

    MinimumSizeChips {
        id: filter
        anchors.top: header.bottom
        anchors.topMargin: 6
        x: 16
        width: parent.width - 32
        equalWidths: true
        minimum: mediaState.minimum
        onChosen: function (minimum) { settings.setMinimumImageSize(minimum) }
    }

    Item {
        id: body
        anchors.top: filter.bottom
        anchors.topMargin: 12
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        x: 12
        width: parent.width - 24

        BirdLoader {
            anchors.centerIn: parent
            size: 42
            visible: mediaState.extracting && mediaState.pageItemCount === 0
        }
        PlainText {
            objectName: "quickImagesMessage"
            anchors.centerIn: parent
            width: parent.width - 24
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            visible: text !== "" && !mediaState.extracting
            text: mediaState.extractError !== "" ? panel.l10n.t("error", "Error") + ": " + mediaState.extractError
                : mediaState.pageItemCount === 0 ? panel.l10n.t("noMediaFound", "No media found on this page")
                : mediaState.visibleCount === 0 ? panel.l10n.t("noMatchingImages", "No images match this resolution")
                : ""
            color: panel.colors.muted
            font: Providers.themeProvider.ui(13)
        }
        GridView {
            id: grid
            objectName: "quickImagesGrid"
            anchors.fill: parent
            visible: mediaState.visibleCount > 0
            clip: true
            model: mediaState.model
            boundsBehavior: Flickable.StopAtBounds
            cellWidth: width / 2
            cellHeight: (cellWidth - 8) / 0.86 + 8
            delegate: Item {
                id: cell
                required property var model
                readonly property bool saving: mediaState.saving === cell.model.url
                objectName: "quickImage"
                width: grid.cellWidth
                Accessible.role: Accessible.Button
                Accessible.name: panel.l10n.t("save") + " " + cell.model.label
                Accessible.description: cell.model.sizeLabel
                Accessible.onPressAction: if (!cell.saving) mediaState.saveOne(cell.model.url)
                height: grid.cellHeight

                Item {
                    anchors.fill: parent
                    anchors.rightMargin: 8
                    anchors.bottomMargin: 8
                    Rectangle {
                        id: thumbFrame
                        width: parent.width
                        height: parent.height - sizeText.height - 4
                        radius: 10
                        clip: true
                        color: panel.colors.controlFill
                        Image {
                            id: thumb
                            anchors.fill: parent
                            source: MediaPictures.source(cell.model.thumb, panel.pageUrl)
                            sourceSize.width: Math.round(120 * Screen.devicePixelRatio)
                            fillMode: Image.PreserveAspectCrop
                            asynchronous: true
                            visible: status === Image.Ready
                        }
                        MaterialIcon {
                            anchors.centerIn: parent
                            visible: thumb.status !== Image.Ready
                            name: thumb.status === Image.Loading ? "image" : "broken_image"
                            size: 28
                            color: panel.colors.muted
                        }
                        Rectangle {
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            anchors.margins: 6
                            width: 26
                            height: 26
                            radius: 13
                            visible: !cell.saving
                            color: panel.colors.accent
                            MaterialIcon { anchors.centerIn: parent; name: "download"; size: 16; color: "white" }
                        }
                        Rectangle {
                            anchors.fill: parent
                            visible: cell.saving
                            color: "#99000000"
                            BirdLoader { anchors.centerIn: parent; size: 24 }
                        }
                    }
                    PlainText {
                        id: sizeText
                        anchors.bottom: parent.bottom
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        text: cell.model.sizeLabel !== "" ? cell.model.sizeLabel : cell.model.label
                        color: panel.colors.muted
                        font: Providers.themeProvider.ui(11)
                    }
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                    TapHandler { onTapped: if (!cell.saving) mediaState.saveOne(cell.model.url) }
                }
            }
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
        }
    }
}

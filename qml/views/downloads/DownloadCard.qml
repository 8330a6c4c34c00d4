import QtQuick
import Brindle

// One download on the downloads screen: the state's tile, the file name and status line, the
// progress bar while it runs, and its trailing action (cancel or open folder).
//   The model's roles: id, fileName, receivedBytes, totalBytes, state, path, error.
//   signal cancel()     signal openFolder()
Rectangle {
    id: card

    required property var model
    required property string fileName
    required property var receivedBytes
    required property var totalBytes
    required property int state
    required property string path
    required property string error
    // The "id" role, read through the model: "id" cannot be a property name of its own.
    readonly property string itemId: model.id
    readonly property var l10n: Providers.l10nProvider.state
    readonly property string action: DownloadsLogic.trailingAction(card.state, card.path)
    readonly property real fraction: DownloadsLogic.progressFraction(card.receivedBytes, card.totalBytes)
    readonly property string sizeLine: DownloadsLogic.sizeLine(card.state, card.receivedBytes, card.totalBytes)

    signal cancel()
    signal openFolder()

    objectName: "downloadCard"
    height: 78
    radius: Units.pageCardRadius
    color: Theme.translucentCard

    Rectangle {
        id: tile
        anchors.left: parent.left
        anchors.leftMargin: Units.gutter
        anchors.verticalCenter: parent.verticalCenter
        width: Units.statusTileSize
        height: Units.statusTileSize
        radius: Units.boxRadius
        readonly property color base: DownloadsLogic.tileColor(card.state)
        color: Theme.alpha(base, Theme.isDark ? 0.30 : 0.82)
        MaterialIcon {
            anchors.centerIn: parent
            name: DownloadsLogic.icon(card.state)
            size: Units.statusIconSize
            color: Theme.tileGlyph
        }
    }

    Column {
        anchors.left: tile.right
        anchors.leftMargin: Units.itemSpacing
        anchors.right: trailing.left
        anchors.rightMargin: Units.largeSpacing
        anchors.verticalCenter: parent.verticalCenter
        spacing: Units.smallSpacing

        PlainText {

            font.family: Theme.fontFamily
            objectName: "downloadName"
            width: parent.width
            text: card.fileName
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: Theme.labelSize
            font.weight: Theme.strongWeight
            color: Theme.ink
        }
        PlainText {
            font.family: Theme.fontFamily
            objectName: "downloadStatus"
            width: parent.width
            text: card.sizeLine !== "" ? card.sizeLine
                                       : DownloadsLogic.statusLine(card.l10n.t(DownloadsLogic.statusKey(card.state)),
                                                                   card.state, card.error)
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: Theme.smallSize
            color: Theme.muted
        }
        Rectangle {
            id: bar
            objectName: "downloadProgress"
            visible: card.state === 0
            width: parent.width
            height: 5
            radius: height / 2
            color: Theme.alpha(tile.base, 0.34)
            clip: true

            Rectangle {
                height: parent.height
                radius: height / 2
                color: Theme.progressFill
                width: card.fraction >= 0 ? parent.width * card.fraction : parent.width * 0.3
                x: card.fraction >= 0 ? 0 : sweep.position * (parent.width * 1.3) - parent.width * 0.3
            }
            // Without a size, a short segment sweeps across instead.
            QtObject { id: sweep; property real position: 0 }
            SequentialAnimation {
                running: bar.visible && card.fraction < 0 && !Providers.reduceMotion
                loops: Animation.Infinite
                NumberAnimation { target: sweep; property: "position"; from: 0; to: 1; duration: Units.sweepDuration }
            }
        }
    }

    IconButton {
        id: trailing
        objectName: card.action === "cancel" ? "downloadCancel" : "downloadOpenFolder"
        anchors.right: parent.right
        anchors.rightMargin: Units.gutter
        anchors.verticalCenter: parent.verticalCenter
        visible: card.action !== ""
        icon: card.action === "cancel" ? "close" : "folder_open"
        tooltip: card.action === "cancel" ? card.l10n.t("cancelDownload") : card.l10n.t("openFolder")
        onClicked: card.action === "cancel" ? card.cancel() : card.openFolder()
    }
}

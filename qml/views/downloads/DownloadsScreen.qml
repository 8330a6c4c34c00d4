import QtQuick
import Brindle

// The downloads of this run, newest first: a card per file with its progress, cancel for a
// running one, open folder for a finished one, and "Clear finished" once one has ended. Opens
// over the whole window; the back button or Escape closes it.
//   downloads: the download service.        signal closeRequested()
PageFrame {
    id: screen

    required property var downloads

    title: screen.l10n.t("downloads")
    barActions: TextButton {
        objectName: "clearFinishedButton"
        visible: screen.downloads.hasFinished
        text: screen.l10n.t("clearFinished")
        onClicked: {
            screen.downloads.clearFinished()
            AppToast.info(screen, screen.l10n.t("downloadsCleared"))
        }
    }

    Column {
        objectName: "downloadsEmpty"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -32
        spacing: Units.largeSpacing
        visible: list.count === 0

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Units.largeTileSize
            height: Units.largeTileSize
            radius: Units.hugeRadius
            color: Theme.controlFill
            MaterialIcon { anchors.centerIn: parent; name: "download"; size: Units.hugeIconSize; color: Theme.accent }
        }
        PlainText {
            font.family: Theme.fontFamily
            anchors.horizontalCenter: parent.horizontalCenter
            text: screen.l10n.t("noDownloads")
            font.pixelSize: Theme.titleSize
            font.weight: Theme.boldWeight
            color: Theme.ink
        }
        PlainText {
            font.family: Theme.fontFamily
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            text: screen.l10n.t("noDownloadsSubtitle")
            color: Theme.muted
        }
    }

    ListView {
        id: list
        objectName: "downloadsList"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - Units.pageMargins, Units.contentMaxWidth)
        spacing: Units.listSpacing
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: screen.downloads.model
        delegate: DownloadCard {
            width: list.width
            onCancel: screen.downloads.cancel(itemId)
            onOpenFolder: {
                if (!DownloadsLogic.openContainingFolder(path))
                    AppToast.info(screen, screen.l10n.t("openFolder"))
            }
        }
    }
}

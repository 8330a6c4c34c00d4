import QtQuick
import Brindle

// The downloads of this run, newest first: a card per file with its progress, cancel for a
// running one, open folder for a finished one, and "Clear finished" once one has ended. Opens
// over the whole window; the back button or Escape closes it.
//   downloads: the download service.        signal closeRequested()
FullPage {
    id: screen

    required property var downloads

    title: screen.l10n.t("downloads")
    barActions: ThemedDialogButton {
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
        spacing: 12
        visible: list.count === 0

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 72
            height: 72
            radius: 24
            color: screen.colors.controlFill
            MaterialIcon { anchors.centerIn: parent; name: "download"; size: 34; color: screen.colors.accent }
        }
        PlainText {
            font.family: Providers.themeProvider.fontFamily
            anchors.horizontalCenter: parent.horizontalCenter
            text: screen.l10n.t("noDownloads")
            font.pixelSize: 18
            font.bold: true
            color: screen.colors.ink
        }
        PlainText {
            font.family: Providers.themeProvider.fontFamily
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            text: screen.l10n.t("noDownloadsSubtitle")
            color: screen.colors.muted
        }
    }

    ListView {
        id: list
        objectName: "downloadsList"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 32, 720)
        spacing: 9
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

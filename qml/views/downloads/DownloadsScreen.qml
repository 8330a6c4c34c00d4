import QtQuick
import Brindle
import Brindle.Core

// The downloads of this run, newest first: a card per file with its progress, cancel for a
// running one, open folder for a finished one, and "Clear finished" once one has ended. Opens
// over the whole window; the back button or Escape closes it.
//   downloads: the download service.        signal closeRequested()
FocusScope {
    id: screen

    required property var downloads
    readonly property var colors: Providers.themeProvider.desktop
    readonly property var l10n: Providers.l10nProvider.state

    signal closeRequested()

    Rectangle {
        anchors.fill: parent
        color: screen.colors.isDark ? "#2A2732" : "#F7F5FA"

        // A soft circle of colour behind the top-right corner; decoration only.
        Rectangle {
            width: 360
            height: 360
            radius: 180
            x: parent.width - 220
            y: -170
            color: screen.colors.accent
            opacity: screen.colors.isDark ? 0.10 : 0.14
        }
    }

    // Swallows the pointer so that nothing under the screen reacts.
    MouseArea { anchors.fill: parent; hoverEnabled: true; acceptedButtons: Qt.AllButtons }

    Item {
        id: appBar
        anchors.left: parent.left
        anchors.right: parent.right
        height: 64

        GlassIconButton {
            id: back
            objectName: "downloadsBack"
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            icon: "arrow_back"
            tooltip: screen.l10n.t("back", "Back")
            onClicked: screen.closeRequested()
        }

        PlainText {

            font.family: Providers.themeProvider.fontFamily
            anchors.left: back.right
            anchors.leftMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            text: screen.l10n.t("downloads")
            font.pixelSize: 22
            font.bold: true
            color: screen.colors.ink
        }

        ThemedDialogButton {
            objectName: "clearFinishedButton"
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            visible: screen.downloads.hasFinished
            text: screen.l10n.t("clearFinished")
            onClicked: {
                screen.downloads.clearFinished()
                AppToast.info(screen, screen.l10n.t("downloadsCleared"))
            }
        }
    }

    Column {
        objectName: "downloadsEmpty"
        anchors.centerIn: parent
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
        anchors.top: appBar.bottom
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

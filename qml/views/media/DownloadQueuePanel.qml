import QtQuick
import QtQuick.Controls.Basic
import Brindle

// The open download badge: "Downloads", how many are waiting or saving, "Cancel all" with more
// than one, and a row per active file with its picture, status, progress and a cancel button.
//   queue: the media download queue.
Item {
    id: panel

    required property var queue
    readonly property var colors: Providers.themeProvider.desktop
    readonly property int downloading: queue.runningJob.phase === 1 && queue.activeCount > 0 ? 1 : 0

    Column {
        id: header
        x: 20
        y: 16
        width: parent.width - 40
        spacing: 2
        PlainText {
            text: "Downloads"
            color: "#173F30"
            font: Providers.themeProvider.ui(17, Font.Bold)
        }
        PlainText {
            objectName: "queueSummary"
            text: DownloadBadgeLogic.queueSummary(Providers.l10nProvider.state, panel.downloading, panel.queue.activeCount)
            color: "#2C6B52"
            font: Providers.themeProvider.ui(12)
        }
    }
    ThemedDialogButton {
        objectName: "cancelAllButton"
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 16
        visible: panel.queue.activeCount > 1
        text: "Cancel all"
        onClicked: panel.queue.cancelAllActive()
    }

    ListView {
        id: list
        objectName: "queueList"
        anchors.top: header.bottom
        anchors.topMargin: 12
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        x: 16
        width: parent.width - 32
        clip: true
        spacing: 8
        model: panel.queue.activeJobs
        boundsBehavior: Flickable.StopAtBounds
        delegate: Rectangle {
            id: job
            required property var model
            objectName: "queueRow"
            width: list.width
            height: 64
            radius: 16
            color: "#B3FFFFFF"

            Rectangle {
                id: picture
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                width: 44
                height: 44
                radius: 10
                clip: true
                color: "#DDEFE5"
                Image {
                    id: thumb
                    anchors.fill: parent
                    source: MediaPictures.source(job.model.thumb !== "" ? job.model.thumb : job.model.video ? "" : job.model.url, job.model.referer)
                    sourceSize.width: 88
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                    visible: status === Image.Ready
                }
                MaterialIcon {
                    anchors.centerIn: parent
                    visible: thumb.status !== Image.Ready
                    name: thumb.status === Image.Error ? "broken_image" : "image"
                    size: 22
                    color: "#5E8C78"
                }
            }
            Column {
                anchors.left: picture.right
                anchors.leftMargin: 12
                anchors.right: cancel.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                PlainText {
                    text: job.model.phase === 1 ? "Saving " + Math.round(job.model.progress * 100) + "%" : "Waiting"
                    color: "#173F30"
                    font: Providers.themeProvider.ui(13, Font.Medium)
                }
                Rectangle {
                    visible: job.model.phase === 1
                    width: parent.width
                    height: 4
                    radius: 2
                    color: "#3327A36B"
                    Rectangle { width: parent.width * job.model.progress; height: parent.height; radius: 2; color: "#27A36B" }
                }
            }
            GlassIconButton {
                id: cancel
                objectName: "cancelJobButton"
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                size: 30
                flat: true
                icon: "close"
                tooltip: "Cancel"
                onClicked: panel.queue.cancel(job.model.id)
            }
        }
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
    }
}

import QtQuick
import QtQuick.Window
import Brindle

// The large preview of a held tile: a black veil over everything and the picture in the middle,
// fitted to the item's proportions; the thumb shows underneath while the full picture loads,
// with a thin gold line for its progress. Takes no input: lifting the pointer ends it.
//   item: {url, thumb, w, h, isVideo} of the held tile, or null.
Item {
    id: preview

    property var item: null

    readonly property var colors: Providers.themeProvider.desktop
    readonly property real ratio: item && item.w > 0 && item.h > 0 ? item.w / item.h : 1
    readonly property real boxWidth: {
        const wide = width - 32
        const limit = height - 48
        return wide / ratio > limit ? ratio * limit : wide
    }
    readonly property real boxHeight: Math.min(boxWidth / ratio, height - 48)

    visible: item !== null

    Rectangle { anchors.fill: parent; color: "black"; opacity: 0.8 }

    Rectangle {
        anchors.centerIn: parent
        width: preview.boxWidth
        height: preview.boxHeight
        radius: 14
        clip: true
        color: preview.colors.controlFill

        Image {
            anchors.fill: parent
            visible: full.status !== Image.Ready && preview.item !== null && preview.item.thumb !== "" && preview.item.thumb !== preview.item.url
            source: visible ? preview.item.thumb : ""
            fillMode: Image.PreserveAspectFit
            asynchronous: true
        }
        Image {
            id: full
            anchors.fill: parent
            // A video's address names the film, not a picture: its poster stands in.
            source: preview.item ? (preview.item.isVideo ? preview.item.thumb : preview.item.url) : ""
            fillMode: Image.PreserveAspectFit
            asynchronous: true
        }
        Rectangle {
            anchors.centerIn: parent
            visible: full.status === Image.Loading
            width: Math.max(96, Math.min(180, parent.width * 0.45))
            height: 3
            radius: 1.5
            color: "#55C9A227"
            Rectangle {
                width: parent.width * full.progress
                height: parent.height
                radius: 1.5
                color: "#C9A227"
            }
        }
        MaterialIcon {
            anchors.centerIn: parent
            visible: full.status === Image.Error
            name: "broken_image"
            size: 40
            color: preview.colors.muted
        }
    }
}

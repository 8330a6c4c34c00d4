import QtQuick
import Brindle

// One image or video of the media picker: the picture cropped to fill (a broken-picture icon when
// it cannot be loaded, a camera for a video without a poster), a play mark on videos, a check and
// a stronger border when selected, and the size (or label) under it.
//   url, thumb, caption, isVideo, selected, canPreview: the item.   enabled: takes input.
//   signal toggled(), signal previewShown(), signal previewHidden()
Item {
    id: tile

    property string url
    property string thumb
    property string caption
    property bool isVideo: false
    property bool selected: false
    property bool canPreview: true

    signal toggled()
    signal previewShown()
    signal previewHidden()

    readonly property var colors: Providers.themeProvider.desktop

    Accessible.role: Accessible.CheckBox
    Accessible.name: caption
    Accessible.checked: selected

    Rectangle {
        id: frame
        width: parent.width
        height: parent.height - captionText.height - 6
        radius: 12
        clip: true
        color: tile.colors.controlFill
        border.width: tile.selected ? 2 : 1
        border.color: tile.selected ? tile.colors.accent : (tile.colors.isDark ? "#4A4556" : "#DCD6E4")

        Image {
            id: picture
            anchors.fill: parent
            anchors.margins: frame.border.width
            source: tile.thumb
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            cache: true
            sourceSize.width: Math.round(width * Screen.devicePixelRatio)
            visible: status === Image.Ready
        }
        MaterialIcon {
            anchors.centerIn: parent
            visible: picture.status !== Image.Ready
            name: tile.isVideo ? "videocam" : picture.status === Image.Loading ? "image" : "broken_image"
            size: 36
            color: tile.colors.muted
        }
        Rectangle {
            anchors.centerIn: parent
            visible: tile.isVideo
            width: 48
            height: 48
            radius: 24
            color: "#99000000"
            MaterialIcon { anchors.centerIn: parent; name: "play_arrow"; size: 32; color: "white" }
        }
        Rectangle {
            objectName: "selectedMark"
            visible: tile.selected
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 8
            width: 24
            height: 24
            radius: 12
            color: tile.colors.accent
            MaterialIcon { anchors.centerIn: parent; name: "check"; size: 18; color: "white" }
        }
    }
    PlainText {
        id: captionText
        anchors.bottom: parent.bottom
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 9
        text: tile.caption
        color: tile.colors.muted
        font: Providers.themeProvider.ui(11)
    }

    TapHandler {
        enabled: tile.enabled
        longPressThreshold: 0.45
        onTapped: tile.toggled()
        onLongPressed: if (tile.canPreview) tile.previewShown()
        onPressedChanged: if (!pressed) tile.previewHidden()
        onCanceled: tile.previewHidden()
    }
    HoverHandler { enabled: tile.enabled; cursorShape: Qt.PointingHandCursor }
}

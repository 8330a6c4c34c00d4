import QtQuick
import Brindle

// A wallpaper's picture in a choice's square, scaled to cover it with the square's rounded
// corners; an icon in its place when there is no picture or it cannot be decoded.
//   picture: the picture's address ("" for none).   icon: the icon's name.
Item {
    id: thumb

    property string picture
    property string icon: "image"

    RoundedPicture {
        id: rounded
        objectName: "wallpaperThumbPicture"
        anchors.fill: parent
        source: thumb.picture
        radius: Units.boxRadius
    }

    MaterialIcon {
        anchors.centerIn: parent
        visible: !rounded.ready
        name: thumb.icon
        size: Units.statusIconSize
        color: Theme.muted
    }
}

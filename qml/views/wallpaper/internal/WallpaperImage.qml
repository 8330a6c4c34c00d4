import QtQuick
import QtQuick.Window
import Brindle

// A wallpaper's picture scaled to cover the whole area; the fallback gradient when there is no
// wallpaper or no picture, while the picture is being decoded, or when it cannot be decoded.
//   entry: the wallpaper ({id, picture}; empty for none).   dark: the theme is dark.
Item {
    id: wallpaper

    property var entry: ({})
    property bool dark: false

    FallbackGradient {
        objectName: "wallpaperImageGradient"
        anchors.fill: parent
        visible: picture.status !== Image.Ready
        dark: wallpaper.dark
    }

    Image {
        id: picture
        objectName: "wallpaperPicture"
        anchors.fill: parent
        visible: status === Image.Ready
        source: wallpaper.entry && wallpaper.entry.picture ? wallpaper.entry.picture : ""
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        // A picture fetched again keeps its file name, so a cached copy could be the old one.
        cache: false
        // Decoded to cover the screen, whatever the size of the downloaded file, and never larger
        // than the picture itself: following the screen rather than the window, resizing the
        // window does not decode it again.
        sourceSize: WallpaperViewLogic.pictureDecodeSize(
                        source, Qt.size(Math.max(1, Math.round(Math.max(Screen.width, width) * Screen.devicePixelRatio)),
                                        Math.max(1, Math.round(Math.max(Screen.height, height) * Screen.devicePixelRatio))))
    }
}

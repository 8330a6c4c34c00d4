import QtQuick
import Brindle

// The current wallpaper behind a screen, with a soft gradient wherever there is no picture; the
// content goes on top. At full strength (the desktop) the picture is shown as it is; otherwise
// (the phone) it is dimmed and veiled by a scrim, so that what lies on it stays legible.
//   fullStrength: show the picture undimmed.
//   children: the content, drawn over the wallpaper.
Item {
    id: backdrop

    property bool fullStrength: false
    default property alias content: contentLayer.data

    readonly property var current: Providers.currentWallpaperProvider
    readonly property bool switchedOn: Providers.wallpaperEnabledProvider.state
    readonly property string shownLayer: WallpaperViewLogic.backdropLayer(switchedOn, current.loading, current.failed)

    FallbackGradient {
        objectName: "wallpaperGradient"
        anchors.fill: parent
        visible: backdrop.shownLayer === "gradient"
        dark: Theme.isDark
    }

    WallpaperImage {
        objectName: "wallpaperImage"
        anchors.fill: parent
        visible: backdrop.shownLayer === "image"
        opacity: WallpaperViewLogic.imageOpacity(backdrop.fullStrength)
        entry: backdrop.current.entry
        dark: Theme.isDark
    }

    Rectangle {
        objectName: "wallpaperScrim"
        anchors.fill: parent
        visible: WallpaperViewLogic.scrimShown(backdrop.switchedOn, backdrop.fullStrength)
        gradient: Gradient {
            GradientStop { position: 0; color: WallpaperViewLogic.scrimTop(Theme.isDark) }
            GradientStop { position: 1; color: WallpaperViewLogic.scrimBottom(Theme.isDark) }
        }
    }

    Item {
        id: contentLayer
        anchors.fill: parent
    }
}

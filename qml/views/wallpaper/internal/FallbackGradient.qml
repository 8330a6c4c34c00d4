import QtQuick
import Brindle

// The soft diagonal gradient, top left to bottom right, drawn wherever there is no wallpaper
// picture: four deep violet-to-slate tones in a dark theme, three pale pastels in a light one.
// Draws only.
//   dark: the theme is dark.
//
// Qt Quick's own gradients run only across or down, so this one runs across a rectangle turned
// along the area's diagonal and cut to the area. A path filled with a gradient would look the
// same, but would set up the shapes module on the way to the first frame.
Item {
    id: fallback

    property bool dark: false

    readonly property var tones: WallpaperViewLogic.fallbackColors(dark)

    clip: true

    Rectangle {
        // From the top left corner to the bottom right one; wide enough across to cover the
        // other two corners, with a pixel to spare on every side for the turned edges.
        readonly property real diagonal: Math.sqrt(fallback.width * fallback.width + fallback.height * fallback.height)
        width: diagonal + 2
        height: (diagonal > 0 ? 2 * fallback.width * fallback.height / diagonal : 0) + 2
        anchors.centerIn: parent
        rotation: Math.atan2(fallback.height, fallback.width) * 180 / Math.PI
        gradient: Gradient {
            orientation: Gradient.Horizontal
            // Three tones spread as 0, 1/2, 1; four as 0, 1/3, 2/3, 1.
            // Each stop reads the list afresh, so a switch between the two lists never meets an
            // index of the other one.
            GradientStop { position: 0; color: fallback.tones[0] }
            GradientStop { position: 1 / (fallback.tones.length - 1); color: fallback.tones[1] }
            GradientStop { position: 2 / (fallback.tones.length - 1); color: fallback.tones[2] }
            GradientStop { position: 1; color: fallback.tones[fallback.tones.length - 1] }
        }
    }
}

import QtQuick
import QtQuick.Shapes
import Brindle

// The soft diagonal gradient, top left to bottom right, drawn wherever there is no wallpaper
// picture: four deep violet-to-slate tones in a dark theme, three pale pastels in a light one.
// Draws only.
//   dark: the theme is dark.
Shape {
    id: fallback

    property bool dark: false

    readonly property var tones: WallpaperViewLogic.fallbackColors(dark)

    ShapePath {
        strokeWidth: -1
        fillGradient: LinearGradient {
            x1: 0
            y1: 0
            x2: fallback.width
            y2: fallback.height
            // Three tones spread as 0, 1/2, 1; four as 0, 1/3, 2/3, 1.
            // Each stop reads the list afresh, so a switch between the two lists never meets an
            // index of the other one.
            GradientStop { position: 0; color: fallback.tones[0] }
            GradientStop { position: 1 / (fallback.tones.length - 1); color: fallback.tones[1] }
            GradientStop { position: 2 / (fallback.tones.length - 1); color: fallback.tones[2] }
            GradientStop { position: 1; color: fallback.tones[fallback.tones.length - 1] }
        }
        startX: 0
        startY: 0
        PathLine { x: fallback.width; y: 0 }
        PathLine { x: fallback.width; y: fallback.height }
        PathLine { x: 0; y: fallback.height }
        PathLine { x: 0; y: 0 }
    }
}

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
    readonly property int last: tones.length - 1

    ShapePath {
        strokeWidth: -1
        fillGradient: LinearGradient {
            x1: 0
            y1: 0
            x2: fallback.width
            y2: fallback.height
            // Three tones spread as 0, 1/2, 1; four as 0, 1/3, 2/3, 1.
            GradientStop { position: 0; color: fallback.tones[0] }
            GradientStop { position: 1 / fallback.last; color: fallback.tones[1] }
            GradientStop { position: 2 / fallback.last; color: fallback.tones[2] }
            GradientStop { position: 1; color: fallback.tones[fallback.last] }
        }
        startX: 0
        startY: 0
        PathLine { x: fallback.width; y: 0 }
        PathLine { x: fallback.width; y: fallback.height }
        PathLine { x: 0; y: fallback.height }
        PathLine { x: 0; y: 0 }
    }
}

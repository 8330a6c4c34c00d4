import QtQuick
import QtQuick.Shapes
import Brindle

// One soft pastel circle of the settings backdrop: a radial fade from the colour at its centre
// to nothing at its rim, which reads as a heavily blurred disc without a blur pass.
//   size: the diameter.   color: the colour at the centre.
Shape {
    id: orb

    property real size: 320
    property color color: "#EDE9FF"

    width: size
    height: size

    ShapePath {
        strokeWidth: -1
        strokeColor: "transparent"
        fillGradient: RadialGradient {
            centerX: orb.size / 2
            centerY: orb.size / 2
            centerRadius: orb.size / 2
            focalX: centerX
            focalY: centerY
            GradientStop { position: 0; color: orb.color }
            GradientStop { position: 0.45; color: Theme.alpha(orb.color, orb.color.a * 0.55) }
            GradientStop { position: 1; color: "transparent" }
        }
        PathAngleArc {
            centerX: orb.size / 2
            centerY: orb.size / 2
            radiusX: orb.size / 2
            radiusY: orb.size / 2
            sweepAngle: 360
        }
    }
}

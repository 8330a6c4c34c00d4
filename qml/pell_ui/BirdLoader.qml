import QtQuick
import Brindle

// The browser's loading indicator: a small bird that bobs and flaps. With reduced motion only
// the still body is shown.
Item {
    id: loader

    property real size: 28
    property string label: "Loading"

    property bool reduceMotion: Providers.reduceMotion
    readonly property bool animating: visible && !reduceMotion
    property real bob
    property real flap
    readonly property real wingAngle: (2 * flap - 1) * 12

    implicitWidth: size
    implicitHeight: size * 1.28
    width: implicitWidth
    height: implicitHeight

    Accessible.role: Accessible.Animation
    Accessible.name: label

    Item {
        id: bird
        width: loader.size
        height: loader.size
        x: (loader.width - width) / 2
        y: (loader.height - height) / 2 + Math.sin(loader.bob * Math.PI) * 0.045 * loader.size

        BirdLayer {
            source: "qrc:/assets/bird_loader/bird_loader_wing_left.png"
            visible: !loader.reduceMotion
            transform: Rotation {
                origin.x: (1 - 0.0238) / 2 * loader.size
                origin.y: (1 - 0.0289) / 2 * loader.size
                angle: loader.wingAngle
            }
        }
        BirdLayer {
            source: "qrc:/assets/bird_loader/bird_loader_body.png"
        }
        BirdLayer {
            source: "qrc:/assets/bird_loader/bird_loader_wing_right.png"
            visible: !loader.reduceMotion
            transform: Rotation {
                origin.x: (1 + 0.2015) / 2 * loader.size
                origin.y: (1 - 0.0239) / 2 * loader.size
                angle: loader.wingAngle
            }
        }
    }

    component BirdLayer: Image {
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        sourceSize.width: Math.ceil(loader.size)
        sourceSize.height: Math.ceil(loader.size)
        smooth: loader.size > 48
        mipmap: loader.size > 48
    }

    SequentialAnimation on bob {
        running: loader.animating
        loops: Animation.Infinite
        NumberAnimation { from: 0; to: 1; duration: Units.slowDuration; easing.type: Easing.InOutQuad }
        NumberAnimation { from: 1; to: 0; duration: Units.slowDuration; easing.type: Easing.InOutQuad }
    }

    SequentialAnimation on flap {
        running: loader.animating
        loops: Animation.Infinite
        NumberAnimation { from: 0; to: 1; duration: Units.quickDuration; easing.type: Easing.InOutQuad }
        NumberAnimation { from: 1; to: 0; duration: Units.quickDuration; easing.type: Easing.InOutQuad }
    }
}

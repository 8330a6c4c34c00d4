import QtQuick
import Brindle

// The page host's own load bar, 2 px high across the top edge: a gold bar that follows the
// load, fills up when it ends and then fades away.
//   progress: 0..1 as the page host reports it (out-of-range values are clamped).
//   loading: a load is under way.
Item {
    id: bar

    property real progress: 0
    property bool loading: false

    // Opacity of the bar, driven towards the state's fade direction.
    property real fade: 0
    property real shimmer

    readonly property color trackGold: "#A8891A"
    readonly property color bandGold: "#C9A227"
    readonly property bool drawn: fade > 0.01

    implicitHeight: 2
    height: 2

    LoadBarState {
        id: barState
        progress: bar.progress
        loading: bar.loading
        onFadeChanged: bar.followFade()
    }

    function followFade() {
        fadeAnimation.stop();
        if (barState.fade === LoadBarState.Hidden) {
            fade = 0;
            return;
        }
        // Running forward from half-way takes half the time, as a reversed fade does.
        const target = barState.fade === LoadBarState.In ? 1 : 0;
        fadeAnimation.to = target;
        fadeAnimation.duration = 420 * Math.abs(target - fade);
        fadeAnimation.start();
    }

    // Bindings may set the state before this item's handlers are connected.
    Component.onCompleted: followFade()

    NumberAnimation {
        id: fadeAnimation
        target: bar
        property: "fade"
    }

    NumberAnimation on shimmer {
        from: 0
        to: 1
        duration: 1400
        loops: Animation.Infinite
        running: bar.drawn
    }

    Rectangle {
        id: fill

        visible: bar.drawn
        opacity: bar.fade
        height: parent.height
        width: bar.width * Math.min(Math.max(barState.value, 0.04), 1)
        radius: height / 2
        color: bar.trackGold
        clip: true

        Behavior on width {
            NumberAnimation { duration: 220; easing.type: Easing.OutCubic }
        }

        // Only the right end is rounded: the bar grows out of the window's edge.
        Rectangle {
            width: parent.radius
            height: parent.height
            color: bar.trackGold
        }

        Rectangle {
            width: parent.width * 0.55
            height: parent.height
            color: bar.bandGold
        }

        Rectangle {
            width: parent.width * 0.28
            height: parent.height
            x: (bar.shimmer * 2.2 - 0.6) * parent.width
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.rgba(0.788, 0.635, 0.153, 0) }
                GradientStop { position: 0.5; color: Qt.rgba(1, 1, 1, 0.35) }
                GradientStop { position: 1; color: Qt.rgba(0.788, 0.635, 0.153, 0) }
            }
        }
    }
}

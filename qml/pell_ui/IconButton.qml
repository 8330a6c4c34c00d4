import QtQuick
import Brindle

// The round glass icon button: a filled disc with a soft sheen, or only a hover fill when flat.
// Tab reaches it; Enter or Space presses it.
//   icon: a Material icon name.        size: the diameter.      iconSize: the glyph size.
//   flat: no resting fill, only a hover fill.
//   enabled: taps reach `clicked` only while enabled; a disabled button is drawn dimmed.
//   tooltip: shown on a lingering hover when not empty, and the button's accessible name.
//   hovered, pressed (read-only): the pointer state.
//   signal clicked()
Item {
    id: button

    property string icon
    property real size: Units.iconButtonSize
    property real iconSize: Math.round(size * 0.56)
    property bool flat: false
    property string tooltip
    readonly property bool hovered: hover.hovered
    readonly property bool pressed: mouse.pressed

    signal clicked()

    readonly property int fill: ChromeLogic.glassButtonFill(enabled, flat, pressed, hovered)

    implicitWidth: size
    implicitHeight: size
    activeFocusOnTab: enabled
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()
    Keys.onSpacePressed: button.clicked()
    Accessible.role: Accessible.Button
    Accessible.name: tooltip.length > 0 ? tooltip : icon
    Accessible.onPressAction: button.clicked()

    Rectangle {
        id: disc
        width: button.size
        height: button.size
        anchors.centerIn: parent
        radius: width / 2
        color: ChromeLogic.fillColor(button.fill, Theme.isDark)
        border.width: Units.hairline
        border.color: button.fill === ChromeLogic.NoFill || button.flat ? "transparent" : Theme.hairline
        Behavior on color { ColorAnimation { duration: Units.longDuration } }

        // The glass: a soft highlight over the upper half of a filled button.
        Rectangle {
            anchors.fill: parent
            anchors.margins: Units.hairline
            radius: width / 2
            visible: button.fill !== ChromeLogic.NoFill && !button.flat
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.chromeSheen }
                GradientStop { position: 0.55; color: "transparent" }
            }
            opacity: Theme.isDark ? 0.9 : 0.55
        }

        FocusRing {
            anchors.fill: parent
            cornerRadius: disc.radius
            shown: button.activeFocus
        }
    }

    MaterialIcon {
        anchors.centerIn: parent
        name: button.icon
        size: button.iconSize
        color: ChromeLogic.glassIconColor(button.enabled, Theme.isDark)
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        onClicked: button.clicked()
    }

    PlainToolTip {
        hovered: button.hovered
        pressed: mouse.pressed
        text: button.tooltip
        delay: Units.tooltipDelay
    }
}

import QtQuick
import Brindle

// The round icon button of the desktop chrome.
//   icon: a Material icon name.        size: the diameter (34 in the toolbar, 30 for new tab).
//   iconSize: the glyph size.          flat: no resting fill, only a hover fill (new tab).
//   enabled: taps reach `clicked` only while enabled; a disabled button is drawn dimmed.
//   tooltip: shown on a lingering hover when not empty.
//   checkable, checked: a toggle; checked draws the icon and a ring in the accent colour.
//   outlineIcon: an outlined glyph (OutlineIcon) drawn instead of `icon` when not empty.
//   hovered, pressed (read-only): the pointer state.
//   signal clicked()
Item {
    id: button

    property string icon
    property real size: 34
    property real iconSize: Math.round(size * 0.56)
    property bool flat: false
    property string tooltip
    property bool checkable: false
    property bool checked: false
    property string outlineIcon
    readonly property bool hovered: hover.hovered
    readonly property bool pressed: mouse.pressed

    signal clicked()

    readonly property var colors: Providers.themeProvider.desktop
    readonly property int fill: ChromeLogic.glassButtonFill(enabled, flat, pressed, hovered)

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.Button
    Accessible.name: tooltip.length > 0 ? tooltip : icon
    Accessible.checkable: checkable
    Accessible.checked: checked
    Accessible.onPressAction: if (enabled) clicked()

    Rectangle {
        id: disc
        width: button.size
        height: button.size
        anchors.centerIn: parent
        radius: width / 2
        color: ChromeLogic.fillColor(button.fill, button.colors.isDark)
        border.width: button.checked ? 1.5 : 1
        border.color: button.checked ? button.colors.accent
                    : button.fill === ChromeLogic.NoFill || button.flat ? "transparent" : button.colors.hairline
        Behavior on color { ColorAnimation { duration: 200 } }

        // The glass: a soft highlight over the upper half of a filled button.
        Rectangle {
            anchors.fill: parent
            anchors.margins: 1
            radius: width / 2
            visible: button.fill !== ChromeLogic.NoFill && !button.flat
            gradient: Gradient {
                GradientStop { position: 0; color: button.colors.chromeSheen }
                GradientStop { position: 0.55; color: "transparent" }
            }
            opacity: button.colors.isDark ? 0.9 : 0.55
        }
    }

    readonly property color glyphColor: button.checked ? button.colors.accent
                                                       : ChromeLogic.glassIconColor(button.enabled, button.colors.isDark)
    MaterialIcon {
        anchors.centerIn: parent
        visible: button.outlineIcon.length === 0
        name: button.icon
        size: button.iconSize
        color: button.glyphColor
    }
    OutlineIcon {
        anchors.centerIn: parent
        visible: button.outlineIcon.length > 0
        name: button.outlineIcon
        size: button.iconSize
        color: button.glyphColor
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
        delay: 600
    }
}

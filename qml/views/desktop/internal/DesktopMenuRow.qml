import QtQuick
import Brindle

// One entry of the desktop menu card: an icon and a one-line label. A disabled row is drawn
// faint and ignores the pointer altogether (no hover, no tap). From the keyboard, Up and Down
// move between the enabled rows and Enter or Space triggers the focused one.
//   icon: a Material icon name.   label: the text.   enabled.
//   hovered, pressed (read-only).
//   signal triggered(): the row was tapped.
Item {
    id: row

    property string icon
    property string label
    readonly property bool hovered: hover.hovered || activeFocus
    readonly property bool pressed: mouse.pressed

    signal triggered()

    readonly property var theme: Providers.themeProvider
    readonly property var colors: theme.desktop
    readonly property int fill: ChromeLogic.menuRowFill(enabled, pressed, hovered)

    implicitWidth: 252
    implicitHeight: 38
    opacity: enabled ? 1 : 0.38
    Accessible.role: Accessible.MenuItem
    Accessible.name: label
    activeFocusOnTab: enabled
    Keys.onReturnPressed: row.triggered()
    Keys.onEnterPressed: row.triggered()
    Keys.onSpacePressed: row.triggered()
    Keys.onDownPressed: row.nextItemInFocusChain(true).forceActiveFocus()
    Keys.onUpPressed: row.nextItemInFocusChain(false).forceActiveFocus()

    Rectangle {
        objectName: "menuRowFill"
        anchors.fill: parent
        anchors.leftMargin: 6
        anchors.rightMargin: 6
        radius: 10
        color: ChromeLogic.menuRowFillColor(row.fill, row.colors.isDark)
        Behavior on color { ColorAnimation { duration: 90 } }
    }

    MaterialIcon {
        id: glyph
        anchors.left: parent.left
        anchors.leftMargin: 18
        anchors.verticalCenter: parent.verticalCenter
        name: row.icon
        size: 19
        color: row.enabled && row.hovered ? row.colors.ink : row.colors.muted
    }

    PlainText {
        anchors.left: glyph.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        text: row.label
        font: row.theme.ui(13.5, 500)
        color: row.colors.ink
        elide: Text.ElideRight
        maximumLineCount: 1
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        onClicked: row.triggered()
    }
}

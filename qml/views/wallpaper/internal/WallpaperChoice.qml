import QtQuick
import Brindle

// One choice of the wallpaper picker, 72 wide: a 56-pixel rounded square holding its preview,
// framed in the accent colour when selected (a faint hairline otherwise), over its label on one
// line, bold when selected. It lights up under the pointer and while it has the keyboard's
// attention in the picker's strip; a tap runs tapped().
//   label, selected, focused.   children: the preview, filling the square.   signal tapped()
Item {
    id: choice

    property string label
    property bool selected: false
    property bool focused: false
    default property alias preview: tile.data

    signal tapped()

    width: 72
    height: 88
    Accessible.role: Accessible.RadioButton
    Accessible.name: label
    Accessible.checkable: true
    Accessible.checked: selected

    Rectangle {
        id: tile
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        width: 56
        height: width
        radius: Units.boxRadius
        color: Theme.controlFill
    }

    // Over the preview, so that the picture never covers it.
    Rectangle {
        objectName: "wallpaperChoiceFrame"
        anchors.fill: tile
        radius: tile.radius
        color: mouse.containsMouse || choice.focused
               ? Theme.alpha(Theme.accent, 0.12) : "transparent"
        border.width: choice.selected ? 2.5 : 1
        border.color: choice.selected ? Theme.accent : Theme.hairline
    }

    PlainText {
        anchors.top: tile.bottom
        anchors.topMargin: Units.compactSpacing
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: choice.label
        elide: Text.ElideRight
        maximumLineCount: 1
        color: choice.selected ? Theme.ink : Theme.muted
        font: Theme.textStyle(Theme.smallSize, choice.selected ? Theme.boldWeight : Theme.normalWeight)
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: choice.tapped()
    }
}

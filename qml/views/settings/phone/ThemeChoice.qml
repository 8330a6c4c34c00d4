import QtQuick
import Brindle

// One 50-pixel choice button of the settings: its label on one line; when selected the button
// takes its tint and a check mark fades in before the label.
//   label: the choice's name.   selected: it is the current value.   tint: its pastel colour.
//   signal tapped()
Rectangle {
    id: choice

    property string label
    property bool selected: false
    property color tint: "#E4DDF6"

    signal tapped()

    implicitHeight: 50
    radius: Units.largeRadius
    color: selected ? (Theme.isDark ? Qt.tint("#2A2732", Theme.alpha(tint, 0.42)) : tint)
                    : (Theme.isDark ? Qt.rgba(1, 1, 1, 0.05) : Qt.rgba(1, 1, 1, 0.55))
    border.width: Units.hairline
    border.color: selected ? Theme.alpha(tint, Theme.isDark ? 0.5 : 1) : Theme.hairline
    Behavior on color { ColorAnimation { duration: Units.mediumDuration } }
    activeFocusOnTab: true
    Keys.onReturnPressed: choice.tapped()
    Keys.onEnterPressed: choice.tapped()
    Keys.onSpacePressed: choice.tapped()
    Accessible.role: Accessible.RadioButton
    Accessible.name: label
    Accessible.checkable: true
    Accessible.checked: selected

    Row {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, choice.width - 16)

        MaterialIcon {
            id: check
            anchors.verticalCenter: parent.verticalCenter
            width: choice.selected ? 22 : 0
            opacity: choice.selected ? 1 : 0
            name: "check"
            size: Units.smallIconSize
            color: Theme.ink
            Behavior on width { NumberAnimation { duration: Units.mediumDuration; easing.type: Easing.OutCubic } }
            Behavior on opacity { NumberAnimation { duration: Units.mediumDuration } }
        }
        PlainText {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, choice.width - 16 - check.width)
            text: choice.label
            elide: Text.ElideRight
            maximumLineCount: 1
            color: Theme.ink
            font: Theme.textStyle(Theme.labelSize, choice.selected ? Theme.strongWeight : Theme.mediumWeight)
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: choice.tapped()
    }
}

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

    readonly property bool dark: Providers.themeProvider.isDark
    readonly property var colors: Providers.themeProvider.desktop

    implicitHeight: 50
    radius: 16
    color: selected ? (dark ? Qt.tint("#2A2732", Qt.rgba(tint.r, tint.g, tint.b, 0.42)) : tint)
                    : (dark ? Qt.rgba(1, 1, 1, 0.05) : Qt.rgba(1, 1, 1, 0.55))
    border.width: 1
    border.color: selected ? Qt.rgba(tint.r, tint.g, tint.b, dark ? 0.5 : 1) : colors.hairline
    Behavior on color { ColorAnimation { duration: 180 } }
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
            size: 18
            color: choice.colors.ink
            Behavior on width { NumberAnimation { duration: 180; easing.type: Easing.OutCubic } }
            Behavior on opacity { NumberAnimation { duration: 180 } }
        }
        PlainText {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, choice.width - 16 - check.width)
            text: choice.label
            elide: Text.ElideRight
            maximumLineCount: 1
            color: choice.colors.ink
            font: Providers.themeProvider.ui(14, choice.selected ? Font.DemiBold : Font.Medium)
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: choice.tapped()
    }
}

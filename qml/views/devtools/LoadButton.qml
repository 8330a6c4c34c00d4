import QtQuick
import Brindle

// The tonal "Load" button that stands in for a tab's content until it has been loaded.
//   signal clicked()
Rectangle {
    id: button

    signal clicked()

    readonly property var colors: Providers.themeProvider.desktop

    objectName: "loadButton"
    implicitWidth: content.implicitWidth + 40
    implicitHeight: 42
    radius: height / 2
    color: tap.pressed ? colors.controlActive : hover.hovered ? colors.controlHover : colors.controlFill
    border.width: activeFocus ? 2 : 0
    border.color: colors.accent
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: "Load"
    Keys.onReturnPressed: button.clicked()
    Keys.onSpacePressed: button.clicked()

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 8
        MaterialIcon { name: "download"; size: 20; color: button.colors.accent; anchors.verticalCenter: parent.verticalCenter }
        PlainText {
            anchors.verticalCenter: parent.verticalCenter
            text: "Load"
            color: button.colors.ink
            font: Providers.themeProvider.ui(14, Font.Medium)
        }
    }
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { id: tap; onTapped: button.clicked() }
}

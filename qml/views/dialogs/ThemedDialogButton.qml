import QtQuick
import Brindle

// A dialog button: a quiet text button, or the emphasised one as a filled pill.
//   text: label; emphasised: filled in the primary colour; icon: a Material icon before the label.
//   signal clicked()
Rectangle {
    id: button

    property string text
    property bool emphasised: false
    property string icon

    signal clicked()

    readonly property var theme: Providers.themeProvider
    readonly property var app: theme.app
    readonly property var colors: theme.desktop

    implicitWidth: content.implicitWidth + (emphasised ? 40 : 28)
    implicitHeight: 40
    radius: height / 2
    color: emphasised ? (tap.pressed ? Qt.darker(app.primary, 1.12) : hover.hovered ? Qt.darker(app.primary, 1.06) : app.primary)
                      : (tap.pressed ? colors.controlActive : hover.hovered ? colors.controlActive : "transparent")
    border.width: activeFocus ? 2 : 0
    border.color: app.inputFocusedBorder
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    Keys.onSpacePressed: clicked()

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 6
        MaterialIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: button.icon !== ""
            name: button.icon
            size: 20
            color: label.color
        }
        PlainText {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            color: button.emphasised ? button.app.onPrimary : button.theme.ink
            font: button.theme.ui(14, Font.Medium)
        }
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }

    TapHandler {
        id: tap
        gesturePolicy: TapHandler.WithinBounds
        onTapped: button.clicked()
    }
}

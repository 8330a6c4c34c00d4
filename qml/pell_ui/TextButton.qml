import QtQuick
import Brindle

// A text button: a quiet one that only fills under the pointer, or the emphasised one as a
// filled pill in the primary colour. Tab reaches it; Enter or Space presses it.
//   text: the label (plain) and the accessible name.   emphasised: filled in the primary colour.
//   icon: a Material icon before the label.   outlined: a hairline round the quiet button.
//   signal clicked()
Rectangle {
    id: button

    property string text
    property bool emphasised: false
    property string icon
    property bool outlined: false

    signal clicked()

    implicitWidth: content.implicitWidth + (emphasised ? 2 * Units.wideSpacing : 2 * Units.itemSpacing)
    implicitHeight: Units.buttonHeight
    radius: height / 2
    color: emphasised ? (tap.pressed ? Qt.darker(Theme.primary, 1.12) : hover.hovered ? Qt.darker(Theme.primary, 1.06) : Theme.primary)
                      : (tap.pressed || hover.hovered ? Theme.controlActive : "transparent")
    border.width: outlined ? Units.hairline : 0
    border.color: Theme.hairline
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
        spacing: Units.compactSpacing
        MaterialIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: button.icon !== ""
            name: button.icon
            size: Units.iconSize
            color: label.color
        }
        PlainText {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            color: button.emphasised ? Theme.primaryText : Theme.text
            font: Theme.textStyle(Theme.labelSize, Theme.mediumWeight)
        }
    }

    FocusRing {
        anchors.fill: parent
        cornerRadius: button.radius
        shown: button.activeFocus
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

import QtQuick
import Brindle

// The close button of a tab card: compact and flat on a list card, or a round dark disc that
// stays readable over a page picture on a grid card. Its tooltip says what it does.
//   round: the disc form.   signal clicked()
Rectangle {
    id: button

    property bool round: false

    signal clicked()

    readonly property var theme: Providers.themeProvider
    readonly property string label: Providers.l10nProvider.state.t("closeTab")

    objectName: "tabCardClose"
    width: round ? 26 : 30
    height: width
    radius: round ? width / 2 : 9
    color: round ? Qt.rgba(0, 0, 0, tap.pressed ? 0.62 : hover.hovered ? 0.52 : 0.42)
                 : tap.pressed ? theme.desktop.controlActive : hover.hovered ? theme.desktop.controlHover : "transparent"

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: clicked()

    MaterialIcon {
        anchors.centerIn: parent
        name: "close"
        size: button.round ? 16 : 18
        color: button.round ? "white" : button.theme.muted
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

    PlainToolTip {
        hovered: hover.hovered
        pressed: tap.pressed
        delay: 500
        text: button.label
    }
}

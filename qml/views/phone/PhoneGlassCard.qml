import QtQuick
import Brindle

// A rounded translucent glass panel over the home board's mesh backdrop; its content sits on top.
//   fixedHeight: the card's height; 0 lets the content decide (a Column's implicit height).
Item {
    id: card

    property real fixedHeight: 0
    default property alias content: holder.data
    readonly property bool dark: Providers.themeProvider.isDark

    implicitHeight: fixedHeight > 0 ? fixedHeight : holder.childrenRect.height

    SoftShadow {
        anchors.fill: parent
        radius: 22
        blur: 16
        offsetY: 5
        color: card.dark ? "#33000000" : "#1A5B4E8A"
    }

    Rectangle {
        anchors.fill: parent
        radius: 22
        border.width: 1
        border.color: card.dark ? Qt.rgba(1, 1, 1, 0.12) : Qt.rgba(1, 1, 1, 0.9)
        gradient: Gradient {
            GradientStop { position: 0; color: card.dark ? Qt.rgba(1, 1, 1, 0.08) : Qt.rgba(1, 1, 1, 0.72) }
            GradientStop { position: 1; color: card.dark ? Qt.rgba(0, 0, 0, 0.18) : Qt.rgba(1, 1, 1, 0.88) }
        }
    }

    Item {
        id: holder
        anchors.fill: parent
    }
}

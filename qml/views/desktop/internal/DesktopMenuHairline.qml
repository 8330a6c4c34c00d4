import QtQuick
import Brindle

// The thin line between the groups of the desktop menu card.
Item {
    implicitHeight: 9

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        height: 1
        color: Providers.themeProvider.desktop.hairline
    }
}

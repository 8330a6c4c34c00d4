import QtQuick
import Brindle

// Covers the page after its main-frame load failed.
//   description: the error's description, as the web engine gives it.
//   address: the address that failed, which the description names.
//   signal retry(): "Try again" was pressed; the page host loads its address again.
Rectangle {
    id: panel

    property string description
    property string address

    signal retry()

    readonly property var theme: Providers.themeProvider
    readonly property var app: theme.app

    color: app.surface

    // The panel is opaque: nothing behind it may receive the pointer.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: 0

        MaterialIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "cloud_off"
            size: 44
            color: panel.app.primary
        }

        Item { width: 1; height: 14 }

        PlainText {
            width: parent.width
            text: "This page could not be loaded"
            color: panel.theme.ink
            font: panel.theme.ui(17, Font.Bold)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        Item { width: 1; height: 8 }

        PlainText {
            width: parent.width
            visible: text.length > 0
            objectName: "errorDescription"
            text: PageErrorLogic.description(panel.description, panel.address)
            color: panel.theme.muted
            font: panel.theme.ui(13)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            lineHeight: 1.3
        }

        Item { width: 1; height: 22 }

        Rectangle {
            id: tryAgain

            objectName: "tryAgainButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: tryAgainRow.implicitWidth + 40
            height: 40
            radius: height / 2
            color: tryAgainTap.pressed ? Qt.darker(panel.app.secondary, 1.08)
                 : tryAgainHover.hovered ? Qt.darker(panel.app.secondary, 1.04)
                 : panel.app.secondary

            Accessible.role: Accessible.Button
            Accessible.name: "Try again"
            Accessible.onPressAction: panel.retry()

            Row {
                id: tryAgainRow
                anchors.centerIn: parent
                spacing: 8

                MaterialIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "refresh"
                    size: 18
                    color: panel.theme.ink
                }
                PlainText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Try again"
                    color: panel.theme.ink
                    font: panel.theme.ui(14, Font.Medium)
                }
            }

            HoverHandler {
                id: tryAgainHover
                cursorShape: Qt.PointingHandCursor
            }
            TapHandler {
                id: tryAgainTap
                gesturePolicy: TapHandler.WithinBounds
                onTapped: panel.retry()
            }
        }
    }
}

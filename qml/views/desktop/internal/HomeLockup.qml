import QtQuick
import Brindle

// The app's mark at the top of the desktop home panel: the app icon beside the app name, a
// short accent bar that fades out, and a search prompt that focuses the address field.
//   appName, searchHint: the texts.
//   signal searchRequested()
Column {
    id: lockup

    property string appName
    property string searchHint

    signal searchRequested()

    readonly property var theme: Providers.themeProvider
    readonly property var colors: theme.desktop

    spacing: 0

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 14

        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: 56
            height: 56
            source: lockup.colors.isDark ? "qrc:/assets/branding/app_icon_dark.png"
                                         : "qrc:/assets/branding/app_icon_light.png"
            sourceSize.width: 112
            sourceSize.height: 112
            smooth: true
            mipmap: true
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6

            PlainText {
                text: lockup.appName
                font: lockup.theme.ui(34, 600)
                color: lockup.colors.ink
            }

            Rectangle {
                width: 72
                height: 3
                radius: 1.5
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: lockup.colors.accent }
                    GradientStop { position: 1; color: "transparent" }
                }
            }
        }
    }

    Item { width: 1; height: 22 }

    Rectangle {
        id: prompt
        objectName: "searchPrompt"
        Accessible.role: Accessible.Button
        Accessible.name: lockup.searchHint
        Accessible.onPressAction: lockup.searchRequested()
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(380, lockup.width)
        height: 42
        radius: height / 2
        color: promptHover.hovered ? lockup.colors.raisedFill : lockup.colors.fieldFill
        border.width: 1
        border.color: promptHover.hovered ? Qt.rgba(lockup.colors.accent.r, lockup.colors.accent.g, lockup.colors.accent.b, 0.6)
                                          : lockup.colors.fieldBorder
        Behavior on color { ColorAnimation { duration: 150 } }
        Behavior on border.color { ColorAnimation { duration: 150 } }

        Row {
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10

            MaterialIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "search"
                size: 20
                color: lockup.colors.muted
            }
            PlainText {
                anchors.verticalCenter: parent.verticalCenter
                width: prompt.width - 70
                text: lockup.searchHint
                font: lockup.theme.ui(14.5, 400)
                color: lockup.colors.muted
                elide: Text.ElideRight
            }
        }

        HoverHandler {
            id: promptHover
            cursorShape: Qt.PointingHandCursor
        }
        MouseArea {
            anchors.fill: parent
            onClicked: lockup.searchRequested()
        }
    }
}

import QtQuick
import Brindle

// What a private window's home panel says about it: the private icon and the word as a heading,
// then what stays and what goes.
//   title ("Private"), text: localized.   dark: the note sits on a dark backdrop.
Rectangle {
    id: note

    property string title
    property string text
    property bool dark: Providers.themeProvider.isDark

    readonly property var theme: Providers.themeProvider

    objectName: "privateHomeNote"
    implicitHeight: column.implicitHeight + 32
    radius: 16
    color: "transparent"
    border.width: 1
    border.color: ChromeLogic.privateBadgeFill(note.dark)

    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        color: ChromeLogic.privateWash(note.dark)
    }

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 18
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        Row {
            spacing: 10
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 34
                height: 34
                radius: 17
                color: ChromeLogic.privateBadgeFill(note.dark)
                MaterialIcon {
                    anchors.centerIn: parent
                    name: "visibility_off"
                    size: 20
                    color: "white"
                }
            }
            PlainText {
                anchors.verticalCenter: parent.verticalCenter
                text: note.title
                font: note.theme.ui(20, Font.Bold)
                color: note.dark ? "#F2EDF6" : "#28313D"
            }
        }
        PlainText {
            width: parent.width
            text: note.text
            wrapMode: Text.Wrap
            font: note.theme.ui(14, Font.Normal)
            color: note.dark ? "#E4DDF0" : "#3A3448"
        }
    }
}

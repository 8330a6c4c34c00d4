import QtQuick
import Brindle

// A full page over the browser (downloads, block list, languages): the soft page background
// with its circle of colour, an app bar with back and the bold title, room at the bar's end for
// the page's actions, and the body below. Nothing under the page takes the pointer.
//   title: the app bar's title.    barActions: items at the end of the app bar.
//   content (default): the body, placed below the app bar.
//   signal closeRequested(): back was pressed.
FocusScope {
    id: page

    property string title
    property alias barActions: actionSlot.data
    default property alias content: body.data

    signal closeRequested()

    readonly property var colors: Providers.themeProvider.desktop
    readonly property var l10n: Providers.l10nProvider.state
    readonly property string face: Providers.themeProvider.fontFamily

    Rectangle {
        anchors.fill: parent
        color: page.colors.isDark ? "#2A2732" : "#F7F5FA"
        clip: true

        // Decoration only.
        Rectangle {
            width: 360
            height: 360
            radius: 180
            x: parent.width - 220
            y: -170
            color: page.colors.accent
            opacity: page.colors.isDark ? 0.10 : 0.14
        }
    }

    MouseArea { anchors.fill: parent; hoverEnabled: true; acceptedButtons: Qt.AllButtons }

    Item {
        id: appBar
        width: parent.width
        height: 64

        GlassIconButton {
            id: back
            objectName: "pageBack"
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            icon: "arrow_back"
            tooltip: page.l10n.t("back", "Back")
            onClicked: page.closeRequested()
        }
        PlainText {
            anchors.left: back.right
            anchors.leftMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            text: page.title
            font.family: page.face
            font.pixelSize: 22
            font.bold: true
            color: page.colors.ink
        }
        Row {
            id: actionSlot
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    Item {
        id: body
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
    }
}

import QtQuick
import Brindle

// A full page over the browser (downloads, block list, languages): the soft page background
// with its circle of colour, an app bar with back and the bold title, room at the bar's end for
// the page's actions, and the body below. Nothing under the page takes the pointer.
//   title: the app bar's title, and the page's accessible name.
//   barActions: items at the end of the app bar.
//   content (default): the body, placed below the app bar.
//   signal closeRequested(): back was pressed.
FocusScope {
    id: page

    property string title
    property alias barActions: actionSlot.data
    default property alias content: body.data

    signal closeRequested()

    readonly property var l10n: Providers.l10nProvider.state

    Accessible.role: Accessible.Pane
    Accessible.name: title

    Rectangle {
        anchors.fill: parent
        color: Theme.pageFill
        clip: true

        // Decoration only.
        Rectangle {
            width: 360
            height: 360
            radius: width / 2
            x: parent.width - 220
            y: -170
            color: Theme.accent
            opacity: Theme.pageOrbOpacity
        }
    }

    // Opaque: nothing behind the page may take the pointer.
    MouseArea { anchors.fill: parent; hoverEnabled: true; acceptedButtons: Qt.AllButtons; Accessible.ignored: true }

    Item {
        id: appBar
        width: parent.width
        height: Units.appBarHeight

        IconButton {
            id: back
            objectName: "pageBack"
            anchors.left: parent.left
            anchors.leftMargin: Units.gutter
            anchors.verticalCenter: parent.verticalCenter
            icon: "arrow_back"
            tooltip: page.l10n.t("back", "Back")
            onClicked: page.closeRequested()
        }
        PlainText {
            anchors.left: back.right
            anchors.leftMargin: Units.itemSpacing
            anchors.verticalCenter: parent.verticalCenter
            text: page.title
            font.family: Theme.fontFamily
            font.pixelSize: Theme.pageTitleSize
            font.weight: Theme.boldWeight
            color: Theme.ink
        }
        Row {
            id: actionSlot
            anchors.right: parent.right
            anchors.rightMargin: Units.wideSpacing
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

import QtQuick
import Brindle

// The header row of a developer panel tab: its hint, "Copy" (enabled when there is something to
// copy) and "Refresh", over a thin divider.
//   hint: the tab's hint.   canCopy: whether Copy is enabled.
//   signal copy(), signal refresh()
Item {
    id: header

    property string hint
    property bool canCopy: false

    signal copy()
    signal refresh()

    readonly property var colors: Providers.themeProvider.desktop

    implicitHeight: 48

    PlainText {
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.right: buttons.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: header.hint
        elide: Text.ElideRight
        color: header.colors.muted
        font: Providers.themeProvider.ui(13)
    }
    Row {
        id: buttons
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        GlassIconButton {
            objectName: "copyButton"
            icon: "content_copy"
            size: 32
            flat: true
            tooltip: "Copy"
            enabled: header.canCopy
            onClicked: header.copy()
        }
        GlassIconButton {
            objectName: "refreshButton"
            icon: "refresh"
            size: 32
            flat: true
            tooltip: "Refresh"
            onClicked: header.refresh()
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: header.colors.hairline
    }
}

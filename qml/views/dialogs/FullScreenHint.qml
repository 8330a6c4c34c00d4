import QtQuick
import Brindle

// The short note at the top of a page gone full screen: how to leave it. It shows for a few
// seconds each time full screen begins, then fades.
//   shown: the page is full screen.
Item {
    id: hint

    property bool shown: false

    readonly property var theme: Providers.themeProvider
    readonly property var l10n: Providers.l10nProvider.state
    property bool noted: false

    objectName: "fullScreenHint"
    onShownChanged: {
        noted = shown
        if (shown)
            fade.restart()
    }
    visible: opacity > 0
    opacity: noted ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 220 } }

    Timer {
        id: fade
        interval: 3500
        onTriggered: hint.noted = false
    }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 24
        width: label.implicitWidth + 40
        height: 44
        radius: height / 2
        color: Qt.rgba(0.1, 0.08, 0.19, 0.86)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.12)

        PlainText {
            id: label
            objectName: "fullScreenHintText"
            anchors.centerIn: parent
            text: hint.l10n.t("fullScreenHint", "Press Esc to leave full screen")
            color: "white"
            font: hint.theme.ui(14, Font.Medium)
        }
    }
}

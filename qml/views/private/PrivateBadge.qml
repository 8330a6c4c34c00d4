import QtQuick
import Brindle

// The mark of a private window in its chrome: a violet pill with the private icon and the word.
//   label: the localized word ("Private").
Rectangle {
    id: badge

    property string label

    readonly property var theme: Providers.themeProvider

    objectName: "privateBadge"
    implicitWidth: row.implicitWidth + 20
    implicitHeight: 28
    radius: height / 2
    color: ChromeLogic.privateBadgeFill(badge.theme.isDark)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6

        MaterialIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "visibility_off"
            size: 16
            color: "white"
        }
        PlainText {
            anchors.verticalCenter: parent.verticalCenter
            text: badge.label
            font: badge.theme.ui(13, Font.DemiBold)
            color: "white"
        }
    }
}

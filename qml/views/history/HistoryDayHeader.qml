import QtQuick
import Brindle

// The header above the history entries of one day: "Today" or the long date, bold and muted.
//   text: the header (plain).
Item {
    id: header

    property string text

    readonly property var theme: Providers.themeProvider

    objectName: "historyDayHeader"
    implicitHeight: label.implicitHeight + 22

    PlainText {
        id: label
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 6
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6
        text: header.text
        elide: Text.ElideRight
        maximumLineCount: 1
        font: header.theme.ui(13, Font.Bold)
        color: header.theme.desktop.muted
    }
}

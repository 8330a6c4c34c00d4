import QtQuick
import Brindle

// Lets the user pick which saved login fills the page, when its site has several: a modal sheet
// from the bottom with one row per user name. Every opening ends in exactly one answered().
//   ask(usernames): opens with these rows; an earlier question still open is answered -1.
//   origin: the site, shown under each user name when not empty.
//   signal answered(int index): the tapped row, or -1 when the sheet closed without a choice.
BottomSheet {
    id: sheet

    property var usernames: []
    property string origin

    signal answered(int index)

    property bool settled: true
    property int choice: -1

    readonly property var theme: Providers.themeProvider
    readonly property var colors: theme.desktop

    function ask(names) {
        if (!settled)
            answered(-1);
        usernames = names;
        settled = false;
        choice = -1;
        open();
    }

    function choose(index) {
        choice = index;
        close();
    }

    onClosed: {
        if (settled)
            return;
        settled = true;
        answered(choice);
    }

    Column {
        width: parent.width
        bottomPadding: 12

        PlainText {
            x: 20
            width: parent.width - 40
            height: 44
            verticalAlignment: Text.AlignVCenter
            text: "Choose a saved login"
            color: sheet.theme.ink
            font: sheet.theme.ui(16, Font.Bold)
        }

        Repeater {
            model: sheet.usernames

            Rectangle {
                id: row
                required property int index
                required property string modelData
                objectName: "loginChoice"
                width: parent.width
                height: 60
                color: rowHover.hovered ? sheet.colors.controlActive : "transparent"

                Accessible.role: Accessible.Button
                Accessible.name: modelData

                MaterialIcon {
                    id: key
                    x: 20
                    anchors.verticalCenter: parent.verticalCenter
                    name: "key"
                    size: 22
                    color: sheet.colors.accent
                }
                Column {
                    anchors.left: key.right
                    anchors.leftMargin: 16
                    anchors.right: parent.right
                    anchors.rightMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    PlainText {
                        objectName: "loginChoiceName"
                        width: parent.width
                        text: row.modelData
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        color: sheet.theme.ink
                        font: sheet.theme.ui(15, Font.Medium)
                    }
                    PlainText {
                        objectName: "loginChoiceOrigin"
                        width: parent.width
                        visible: sheet.origin !== ""
                        text: sheet.origin
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        color: sheet.theme.muted
                        font: sheet.theme.ui(12)
                    }
                }
                HoverHandler {
                    id: rowHover
                    cursorShape: Qt.PointingHandCursor
                }
                TapHandler {
                    onTapped: sheet.choose(row.index)
                }
            }
        }
    }
}

import QtQuick
import Brindle

// Lets the user pick which saved login fills the page, when its site has several: a modal sheet
// from the bottom with one row per user name. Every opening ends in exactly one answered().
//   ask(usernames): opens with these rows; an earlier question still open is answered -1.
//   origin: the site, shown under each user name when not empty.
//   signal answered(int index): the tapped row, or -1 when the sheet closed without a choice.
Sheet {
    id: sheet

    property var usernames: []
    property string origin

    signal answered(int index)

    property bool settled: true
    property int choice: -1

    title: "Choose a saved login"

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
        bottomPadding: Units.largeSpacing

        PlainText {
            x: Units.wideSpacing
            width: parent.width - 2 * Units.wideSpacing
            height: 44
            verticalAlignment: Text.AlignVCenter
            text: sheet.title
            color: Theme.text
            font: Theme.textStyle(Theme.headingSize, Theme.boldWeight)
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
                color: rowHover.hovered ? Theme.controlActive : "transparent"

                Accessible.role: Accessible.Button
                Accessible.name: modelData

                MaterialIcon {
                    id: key
                    x: Units.wideSpacing
                    anchors.verticalCenter: parent.verticalCenter
                    name: "key"
                    size: Units.mediumIconSize
                    color: Theme.accent
                }
                Column {
                    anchors.left: key.right
                    anchors.leftMargin: Units.gutter
                    anchors.right: parent.right
                    anchors.rightMargin: Units.wideSpacing
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Units.tinySpacing
                    PlainText {
                        objectName: "loginChoiceName"
                        width: parent.width
                        text: row.modelData
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        color: Theme.text
                        font: Theme.textStyle(Theme.subtitleSize, Theme.mediumWeight)
                    }
                    PlainText {
                        objectName: "loginChoiceOrigin"
                        width: parent.width
                        visible: sheet.origin !== ""
                        text: sheet.origin
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        color: Theme.textMuted
                        font: Theme.textStyle(Theme.smallSize, Theme.normalWeight)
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

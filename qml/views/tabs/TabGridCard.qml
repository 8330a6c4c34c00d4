import QtQuick
import Brindle

// One tab as a card of the tabs sheet's grid: its picture filling the top, with a round close
// button at the top right and, for a sleeping tab, a moon at the bottom left; its title below
// in up to two lines. The active card has an accent-blue border.
//   tab: the tab's record (id, url, title, isHome, asleep).   active: it is the selected tab.
//   backdrop: the plain colour around the card (its rounded corners show it over the picture).
//   revision: passed to the thumbnail (a change looks its picture up again).
//   signal chosen()   signal closeClicked()
Item {
    id: card

    required property var tab
    property bool active: false
    property color backdrop: "transparent"
    property int revision: 0

    signal chosen()
    signal closeClicked()

    readonly property var theme: Providers.themeProvider
    readonly property var l10n: Providers.l10nProvider.state
    readonly property color accent: TabsSheetLogic.accentBlue(theme.isDark)
    readonly property string title: TabsSheetLogic.titleLine(tab.title, tab.url, tab.isHome, l10n.t("home"))
    readonly property real radius: 18

    objectName: "tabCard"

    Accessible.role: Accessible.PageTab
    Accessible.name: title
    Accessible.selected: active
    Accessible.onPressAction: chosen()

    Rectangle {
        anchors.fill: parent
        radius: card.radius
        color: card.theme.desktop.cardSurface
    }

    TapHandler {
        onTapped: card.chosen()
    }

    Item {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: titleArea.top

        PreviewThumb {
            anchors.fill: parent
            tabId: card.tab.id
            isHome: card.tab.isHome
            revision: card.revision
        }
        CornerCaps {
            anchors.fill: parent
            radius: card.radius
            topOnly: true
            color: card.backdrop
        }

        MaterialIcon {
            objectName: "tabCardSleeping"
            visible: card.tab.asleep
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.margins: 8
            name: "bedtime"
            size: 18
            color: "white"
            style: Text.Raised
            styleColor: Qt.rgba(0, 0, 0, 0.35)
        }

        TabCloseButton {
            round: true
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 7
            onClicked: card.closeClicked()
        }
    }

    Item {
        id: titleArea
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 46

        PlainText {
            objectName: "tabCardTitle"
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            verticalAlignment: Text.AlignVCenter
            text: card.title
            color: card.theme.ink
            font: card.theme.ui(12.5, Font.Medium)
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            maximumLineCount: 2
            lineHeight: 1.1
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: card.radius
        color: "transparent"
        border.width: card.active ? 2 : 1
        border.color: card.active ? card.accent : card.theme.desktop.hairline
        Behavior on border.color { ColorAnimation { duration: 190; easing.type: Easing.OutCubic } }
        Behavior on border.width { NumberAnimation { duration: 190; easing.type: Easing.OutCubic } }
    }
}

import QtQuick
import Brindle

// One tab as a row of the tabs sheet's list: its thumbnail, its title (with a check for the
// active tab) above its host, or the sleeping mark for a tab that sleeps, and a close button.
// The active card is tinted blue with an accent border and a soft blue shadow.
//   tab: the tab's record (id, url, title, isHome, asleep).   active: it is the selected tab.
//   revision: passed to the thumbnail (a change looks its picture up again).
//   signal chosen()   signal closeClicked()
Item {
    id: card

    required property var tab
    property bool active: false
    property int revision: 0

    signal chosen()
    signal closeClicked()

    readonly property var theme: Providers.themeProvider
    readonly property var l10n: Providers.l10nProvider.state
    readonly property color accent: TabsSheetLogic.accentBlue(theme.isDark)
    readonly property string title: TabsSheetLogic.titleLine(tab.title, tab.url, tab.isHome, l10n.t("home"))

    objectName: "tabCard"
    implicitHeight: 68

    Accessible.role: Accessible.PageTab
    Accessible.name: title
    Accessible.selected: active
    Accessible.onPressAction: chosen()

    PanelShadow {
        anchors.fill: frame
        radius: frame.radius
        reach: 12
        offset: 3
        color: Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0.30)
        opacity: card.active ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 190; easing.type: Easing.OutCubic } }
    }

    Rectangle {
        id: frame
        anchors.fill: parent
        radius: 18
        color: card.active ? TabsSheetLogic.activeCardFill(card.theme.isDark) : card.theme.desktop.cardSurface
        border.width: card.active ? 1.5 : 1
        border.color: card.active ? card.accent : card.theme.desktop.hairline
        Behavior on color { ColorAnimation { duration: 190; easing.type: Easing.OutCubic } }
        Behavior on border.color { ColorAnimation { duration: 190; easing.type: Easing.OutCubic } }
    }

    TapHandler {
        onTapped: card.chosen()
    }

    PreviewThumb {
        id: thumb
        x: 11
        anchors.verticalCenter: parent.verticalCenter
        tabId: card.tab.id
        isHome: card.tab.isHome
        size: 46
        radius: 15
        backdrop: frame.color
        revision: card.revision
    }

    Item {
        anchors.left: thumb.right
        anchors.leftMargin: 12
        anchors.right: closeButton.left
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        height: titleText.height + 3 + subtitle.height

        PlainText {
            id: titleText
            objectName: "tabCardTitle"
            width: Math.min(implicitWidth, parent.width - (check.visible ? check.width + 6 : 0))
            text: card.title
            color: card.theme.ink
            font: card.theme.ui(14, Font.Medium)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        MaterialIcon {
            id: check
            visible: card.active
            anchors.left: titleText.right
            anchors.leftMargin: 6
            anchors.verticalCenter: titleText.verticalCenter
            name: "check_circle"
            size: 16
            color: card.accent
        }

        MaterialIcon {
            id: moon
            visible: card.tab.asleep
            anchors.verticalCenter: subtitle.verticalCenter
            name: "bedtime"
            size: 13
            color: card.theme.muted
        }
        PlainText {
            id: subtitle
            objectName: "tabCardSubtitle"
            anchors.top: titleText.bottom
            anchors.topMargin: 3
            anchors.left: moon.visible ? moon.right : parent.left
            anchors.leftMargin: moon.visible ? 4 : 0
            anchors.right: parent.right
            text: card.tab.asleep ? card.l10n.t("sleeping") : TabsSheetLogic.hostLine(card.tab.url)
            color: card.theme.muted
            font: card.theme.ui(12)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }

    TabCloseButton {
        id: closeButton
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        onClicked: card.closeClicked()
    }
}

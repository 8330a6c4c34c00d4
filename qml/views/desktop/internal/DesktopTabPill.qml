import QtQuick
import Brindle

// One tab in the desktop tab row.
//   tabId: the tab's id, passed back with the signals.
//   title, url, favicon, isHome, asleep: from the tab record; the label is "Home" for the home tab,
//     else the title, or the address when the title is empty.
//   active: the selected tab (raised, bordered, with a gold underline).
//   hovered (read-only): the pointer is over the pill; a long title then glides.
//   signals selectTab(tabId), closeTab(tabId).
Item {
    id: pill

    property var tabId
    property string title
    property string url
    property string favicon
    property bool isHome: false
    property bool asleep: false
    property bool active: false
    readonly property bool hovered: hover.hovered

    signal selectTab(var tabId)
    signal closeTab(var tabId)

    readonly property var theme: Providers.themeProvider
    readonly property var colors: theme.desktop
    readonly property int fill: ChromeLogic.tabPillFill(active, hovered)

    implicitWidth: 160
    implicitHeight: 38
    Accessible.role: Accessible.PageTab
    Accessible.name: label.text

    // Beneath the body, so that the close button takes its own clicks.
    MouseArea {
        anchors.fill: parent
        onClicked: pill.selectTab(pill.tabId)
    }

    Rectangle {
        id: body
        anchors.fill: parent
        anchors.leftMargin: 2
        anchors.rightMargin: 2
        anchors.topMargin: 5
        anchors.bottomMargin: 3
        radius: 11
        color: ChromeLogic.fillColor(pill.fill, pill.colors.isDark)
        border.width: pill.active ? 1 : 0
        border.color: pill.colors.tabBorder
        Behavior on color { ColorAnimation { duration: 200 } }

        Rectangle {
            visible: pill.active
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 1
            width: parent.width - 2 * parent.radius
            height: 2
            radius: 1
            color: ChromeLogic.gold
        }

        SiteIcon {
            id: glyph
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            favicon: pill.asleep || pill.isHome ? "" : pill.favicon
            fallback: ChromeLogic.tabPillIcon(pill.asleep, pill.isHome)
            size: 16
            color: pill.colors.muted
        }

        HoverMarqueeText {
            id: label
            anchors.left: glyph.right
            anchors.leftMargin: 7
            anchors.right: closeSlot.left
            anchors.rightMargin: 2
            anchors.verticalCenter: parent.verticalCenter
            text: ChromeLogic.tabPillTitle(pill.isHome, pill.title, pill.url)
            font: pill.theme.ui(12.5, pill.active ? 600 : 500)
            color: pill.active ? pill.colors.ink : pill.colors.muted
            hovering: pill.hovered
        }

        Item {
            id: closeSlot
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            width: 22
            height: 22

            GlassIconButton {
                objectName: "tabCloseButton"
                anchors.centerIn: parent
                visible: pill.active || pill.hovered
                size: 22
                iconSize: 14
                flat: true
                icon: "close"
                onClicked: pill.closeTab(pill.tabId)
            }
        }
    }

    HoverHandler {
        id: hover
    }
}

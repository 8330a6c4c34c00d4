import QtQuick
import Brindle

// The phone layout's bar: page jewel, the address pill, new tab, the tab count and the menu,
// with the slim load line along its bottom edge. It holds no state; the shell gives it all.
//   isHome, badgeText (tab count as the badge shows it), imagesLabel (listImages),
//   hintText, clearTooltip, reloadTooltip, pageTitle, progress, loading: from the shell.
//   addressText (read and write): the address pill's text.   addressFocused (read-only).
//   focusAddress() / clearAddressFocus(): the address pill's focus.
//   privateWindow: the window browses off the record: a violet plate and the privateLabel badge.
// Signals: pageImages(), newTab(), tabsSheet(), menu(), submitted(text), reload().
Item {
    id: bar

    property bool isHome: true
    // The page is on a host whose certificate error the user went past.
    property bool notSecure: false
    readonly property bool addressFocused: pill.fieldFocused
    property string badgeText
    property string imagesLabel
    property string newTabLabel
    property string tabsLabel
    property string menuLabel
    property alias addressText: pill.text
    property alias hintText: pill.hintText
    property alias clearTooltip: pill.clearTooltip
    property alias reloadTooltip: pill.reloadTooltip
    property alias pageTitle: pill.pageTitle
    property real progress: 0
    property bool loading: false
    property bool privateWindow: false
    property string privateLabel
    readonly property alias pill: pill

    signal pageImages()
    signal newTab()
    signal tabsSheet()
    signal menu()
    signal submitted(string text)
    signal reload()

    function focusAddress() { pill.focusField() }
    function clearAddressFocus() { pill.clearFieldFocus() }

    readonly property bool dark: Providers.themeProvider.isDark

    height: PhoneChromeLogic.bottomReserve(true)

    Item {
        id: plate
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.bottomMargin: 12
        height: 48 + 8

        SoftShadow {
            anchors.fill: parent
            radius: 24
            blur: 14
            offsetY: 4
            color: bar.dark ? "#40000000" : "#1F5B4E8A"
        }
        Rectangle {
            anchors.fill: parent
            radius: 24
            color: bar.dark ? "#F22A2838" : "#F2F7F5FC"
            border.width: 1
            border.color: bar.dark ? Qt.rgba(1, 1, 1, 0.08) : Qt.rgba(0, 0, 0, 0.05)
        }
        Rectangle {
            objectName: "privateWash"
            anchors.fill: parent
            visible: bar.privateWindow
            radius: 24
            color: ChromeLogic.privateWash(bar.dark)
            border.width: 2
            border.color: ChromeLogic.privateBadgeFill(bar.dark)
        }

        Row {
            id: lead
            anchors.left: parent.left
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            PrivateBadge {
                anchors.verticalCenter: parent.verticalCenter
                visible: bar.privateWindow
                label: bar.privateLabel
            }
            PageJewel {
                objectName: "pageJewel"
                anchors.verticalCenter: parent.verticalCenter
                visible: PhoneChromeLogic.pageJewelShown(bar.isHome, pill.fieldFocused)
                size: 30
                label: bar.imagesLabel
                onClicked: bar.pageImages()
            }
            Item {
                width: 2
                height: 1
            }
        }

        SearchPill {
            id: pill
            objectName: "phoneAddressPill"
            anchors.left: lead.right
            anchors.leftMargin: 4
            anchors.right: buttons.left
            anchors.verticalCenter: parent.verticalCenter
            desktopStyle: false
            compact: true
            isHome: bar.isHome
            notSecure: bar.notSecure
            onSubmitted: function (text) { bar.submitted(text) }
            onReloadRequested: bar.reload()
        }

        Row {
            id: buttons
            anchors.right: parent.right
            anchors.rightMargin: 2
            anchors.verticalCenter: parent.verticalCenter
            GlassGlyph {
                objectName: "phoneNewTab"
                icon: "add"
                iconSize: 24
                tooltip: bar.newTabLabel
                onClicked: bar.newTab()
            }
            GlassGlyph {
                id: tabsButton
                objectName: "phoneTabsButton"
                tooltip: bar.tabsLabel
                onClicked: bar.tabsSheet()
                TabsGlyph {
                    anchors.centerIn: parent
                    badgeText: bar.badgeText
                    color: tabsButton.iconColor
                }
            }
            GlassGlyph {
                objectName: "phoneMenuButton"
                icon: "more_horiz"
                iconSize: 22
                tooltip: bar.menuLabel
                onClicked: bar.menu()
            }
        }

        SlimLoadHairline {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: 18
            anchors.rightMargin: 18
            anchors.bottomMargin: 1
            progress: bar.progress
            loading: bar.loading
            hidden: bar.isHome
        }
    }
}

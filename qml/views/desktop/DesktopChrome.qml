import QtQuick
import Brindle

// The strip at the top of the desktop layout: the tab row (optional), the toolbar with back,
// forward, reload-or-stop, the omnibox, quick images, downloads and the menu, and the gold
// load-progress line along the bottom. It keeps no state beyond hover effects.
// Inputs:
//   tabs: the tab list: a JavaScript array / QVariantList of BrowserTab, or a tab list model
//     (TabsController.model).                     activeTabId: the selected tab's id.
//   backEnabled, forwardEnabled, quickImagesEnabled (false on the home panel).
//   loading, progress (0..1): the page load.      showTabRow: false with the vertical rail.
//   addressText: the omnibox text (read and write).  hintText (searchHint),
//   clearTooltip (clearAddress), reloadTooltip (reloadPage), isHome, pageTitle: for the omnibox.
//   backTooltip, forwardTooltip, stopTooltip (reload's tip while loading), quickImagesTooltip,
//   downloadsTooltip, menuTooltip: the toolbar buttons' tips.
//   shieldShown: the site shield beside the omnibox (a page is shown and the ad blocker is on);
//   blockedCount: its badge (none at 0); shieldTooltip: its tip.
//   privateWindow: the window browses off the record: a violet wash and the privateLabel badge.
// Outputs:
//   addressFocused (read-only): the omnibox has the keyboard focus.
//   omnibox (read-only): the SearchPill itself.
//   focusAddress(): focus the omnibox and select its text.  clearAddressFocus().
// Signals: selectTab(tabId), closeTab(tabId), newTab(), back(), forward(), reloadOrStop(),
//   menu(), quickImages(), downloads(), shield(button) (the shield button, to open its panel
//   under), submitted(text) (Enter in the omnibox).
Item {
    id: chrome

    property var tabs: []
    property var activeTabId: null
    property bool backEnabled: false
    property bool forwardEnabled: false
    property bool quickImagesEnabled: false
    property bool loading: false
    property real progress: 0
    property bool showTabRow: true

    property alias addressText: omniboxField.text
    property string hintText
    property string clearTooltip
    property string reloadTooltip
    // The toolbar buttons' tips, already localized.
    property string backTooltip
    property string forwardTooltip
    property string stopTooltip
    property string quickImagesTooltip
    property string downloadsTooltip
    property string menuTooltip
    property bool shieldShown: false
    property int blockedCount: 0
    property string shieldTooltip
    property bool isHome: false
    // The page is on a host whose certificate error the user went past.
    property bool notSecure: false
    property string pageTitle
    property bool privateWindow: false
    property string privateLabel

    readonly property bool addressFocused: omniboxField.fieldFocused
    readonly property alias omnibox: omniboxField

    signal selectTab(var tabId)
    signal closeTab(var tabId)
    signal newTab()
    signal back()
    signal forward()
    signal reloadOrStop()
    signal menu()
    signal quickImages()
    signal downloads()
    signal shield(Item button)
    signal submitted(string text)

    function focusAddress() {
        omniboxField.focusField();
    }

    function clearAddressFocus() {
        omniboxField.clearFieldFocus();
    }

    readonly property var colors: Providers.themeProvider.desktop

    implicitWidth: 960
    implicitHeight: ChromeLogic.chromeHeight(showTabRow)
    height: implicitHeight

    RecordList {
        id: tabRecords
        source: chrome.tabs
    }

    ChromePlate {
        anchors.fill: parent
    }

    Rectangle {
        objectName: "privateWash"
        anchors.fill: parent
        visible: chrome.privateWindow
        color: ChromeLogic.privateWash(chrome.colors.isDark)
    }

    // Built only while shown: beside the vertical rail it would stay hidden, yet build a pill for
    // every tab again on each change of the list.
    Loader {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        y: 0
        height: 38
        active: chrome.showTabRow
        sourceComponent: DesktopTabRow {
            objectName: "tabRow"
            tabs: tabRecords.records
            activeTabId: chrome.activeTabId
            onSelectTab: id => chrome.selectTab(id)
            onCloseTab: id => chrome.closeTab(id)
            onNewTab: chrome.newTab()
        }
    }

    // Laid out by anchors: the address pill takes what the two groups of buttons leave.
    Item {
        id: toolbar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        y: chrome.showTabRow ? 38 : 0
        height: 46

        Row {
            id: navigation
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            GlassIconButton {
                objectName: "backButton"
                icon: "arrow_back"
                enabled: chrome.backEnabled
                tooltip: chrome.backTooltip
                onClicked: chrome.back()
            }
            GlassIconButton {
                objectName: "forwardButton"
                icon: "arrow_forward"
                enabled: chrome.forwardEnabled
                tooltip: chrome.forwardTooltip
                onClicked: chrome.forward()
            }
            GlassIconButton {
                objectName: "reloadOrStopButton"
                icon: ChromeLogic.reloadOrStopIcon(chrome.loading)
                enabled: ChromeLogic.reloadOrStopEnabled(tabRecords.records, chrome.activeTabId)
                tooltip: chrome.loading ? chrome.stopTooltip : chrome.reloadTooltip
                onClicked: chrome.reloadOrStop()
            }
        }

        SearchPill {
            id: omniboxField
            objectName: "omnibox"
            anchors.left: navigation.right
            anchors.right: actions.left
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            desktopStyle: true
            hintText: chrome.hintText
            clearTooltip: chrome.clearTooltip
            reloadTooltip: chrome.reloadTooltip
            isHome: chrome.isHome
            notSecure: chrome.notSecure
            pageTitle: chrome.pageTitle
            onSubmitted: text => chrome.submitted(text)
        }

        Row {
            id: actions
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            PrivateBadge {
                anchors.verticalCenter: parent.verticalCenter
                visible: chrome.privateWindow
                label: chrome.privateLabel
            }
            Item { width: 6; height: 1; visible: chrome.privateWindow }
            GlassIconButton {
                id: shieldButton
                objectName: "siteShieldButton"
                visible: chrome.shieldShown
                icon: "shield"
                tooltip: chrome.shieldTooltip
                onClicked: chrome.shield(shieldButton)

                Rectangle {
                    objectName: "siteShieldBadge"
                    visible: chrome.blockedCount > 0
                    readonly property string text: ChromeLogic.blockedBadgeText(chrome.blockedCount)
                    x: parent.width - width + 2
                    y: -1
                    height: 15
                    width: Math.max(height, badgeText.implicitWidth + 8)
                    radius: height / 2
                    color: chrome.colors.accent
                    PlainText {
                        id: badgeText
                        anchors.centerIn: parent
                        text: parent.text
                        color: "#FFFFFF"
                        font: Providers.themeProvider.ui(9.5, Font.Bold)
                    }
                }
            }
            GlassIconButton {
                objectName: "quickImagesButton"
                icon: "image"
                enabled: chrome.quickImagesEnabled
                tooltip: chrome.quickImagesTooltip
                onClicked: chrome.quickImages()
            }
            GlassIconButton {
                objectName: "downloadsButton"
                icon: "download"
                tooltip: chrome.downloadsTooltip
                onClicked: chrome.downloads()
            }
            GlassIconButton {
                objectName: "menuButton"
                icon: "more_horiz"
                tooltip: chrome.menuTooltip
                onClicked: chrome.menu()
            }
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: chrome.colors.hairline
    }

    ChromeProgress {
        objectName: "chromeProgress"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 2
        progress: chrome.progress
        loading: chrome.loading
    }
}

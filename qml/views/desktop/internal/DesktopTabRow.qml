import QtQuick
import Brindle

// The horizontal tab row of the desktop chrome: one pill per tab, all of the same width
// (120 to 220), followed by a flat new-tab button. When the pills do not fit they scroll, the
// new-tab button stays at the row's end and the active tab is scrolled into view.
//   tabs: tab records (maps or BrowserTab gadgets with id, title, url, asleep, isHome).
//   activeTabId: the selected tab's id.
//   pillWidth (read-only).
//   signals selectTab(tabId), closeTab(tabId), newTab().
Item {
    id: row

    property var tabs: []
    property var activeTabId: null
    readonly property real pillWidth: ChromeLogic.tabPillWidth(width, list.count)

    signal selectTab(var tabId)
    signal closeTab(var tabId)
    signal newTab()

    implicitHeight: 38

    // The active tab is scrolled into view whenever it, the tabs or the room change.
    function revealActive() {
        for (let index = 0; index < list.count; ++index) {
            if (row.tabs[index].id === row.activeTabId) {
                list.positionViewAtIndex(index, ListView.Contain)
                return
            }
        }
    }
    onActiveTabIdChanged: Qt.callLater(row.revealActive) // qmllint disable type
    onWidthChanged: Qt.callLater(row.revealActive) // qmllint disable type

    ListView {
        id: list
        objectName: "tabList"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: row.width - newTabRoom.width
        onCountChanged: Qt.callLater(row.revealActive) // qmllint disable type
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: row.tabs
        // The tabs mark the active one themselves. A current item would only move the view's
        // invisible highlight after it, and while that glides every step costs a frame.
        currentIndex: -1

        delegate: DesktopTabPill {
            required property var modelData
            objectName: "tabPill"
            width: row.pillWidth
            height: list.height
            tabId: modelData.id
            title: modelData.title
            url: modelData.url
            favicon: modelData.favicon
            isHome: modelData.isHome
            asleep: modelData.asleep
            active: modelData.id === row.activeTabId
            onSelectTab: id => row.selectTab(id)
            onCloseTab: id => row.closeTab(id)
        }

        // A mouse wheel turns vertically; the row only scrolls sideways.
        WheelHandler {
            acceptedDevices: PointerDevice.Mouse
            orientation: Qt.Vertical
            target: null
            onWheel: event => list.flick(event.angleDelta.y * 8, 0)
        }

    }

    // Right after the last pill, or at the row's end once the pills fill it.
    Item {
        id: newTabRoom
        x: Math.min(row.pillWidth * list.count, list.width)
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 46

        GlassIconButton {
            objectName: "newTabButton"
            anchors.centerIn: parent
            size: 30
            iconSize: 18
            flat: true
            icon: "add"
            onClicked: row.newTab()
        }
    }
}

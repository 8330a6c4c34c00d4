import QtQuick
import Brindle

// The developer panel for one tab, over the whole window: the page's markup as a highlighted
// listing, its element tree, the console messages captured for the tab, network (not captured),
// its web storage, and an evaluator. "Inspect" opens the engine's own inspector for the same
// page in a window of its own.
//   host: the tab's PageHost.   tabId: the tab.   initialTab: 0 Source (loads at once), 1 Elements.
//   signal inspectRequested(), signal closeRequested()
FullPage {
    id: screen

    required property PageHost host
    required property double tabId
    property int initialTab: 0
    readonly property alias currentTab: tabBar.currentIndex
    readonly property alias panel: devPanel

    signal inspectRequested()

    title: "Developer tools"
    barActions: Row {
        spacing: 10
        ThemedDialogButton {
            objectName: "inspectButton"
            anchors.verticalCenter: parent.verticalCenter
            text: "Inspect"
            icon: "manage_search"
            onClicked: screen.inspectRequested()
        }
        GlassIconButton {
            objectName: "clearCapturedButton"
            anchors.verticalCenter: parent.verticalCenter
            icon: "delete_sweep"
            tooltip: "Clear captured data"
            onClicked: devPanel.clearCaptured()
        }
    }

    DeveloperPanel {
        id: devPanel
        host: screen.host
        sessions: Providers.devPanelSessionsProvider
        tabId: screen.tabId // qmllint disable type
        onErrorReported: function (message) { AppToast.error(screen, message) }
    }

    Component.onCompleted: devPanel.open(screen.initialTab === 0)

    // As in other browsers' developer tools: Ctrl+] and Ctrl+[ step through the tabs.
    Shortcut { sequence: "Ctrl+]"; onActivated: tabBar.currentIndex = (tabBar.currentIndex + 1) % tabBar.labels.length }
    Shortcut {
        sequence: "Ctrl+["
        onActivated: tabBar.currentIndex = (tabBar.currentIndex + tabBar.labels.length - 1) % tabBar.labels.length
    }

    UnderlineTabBar {
        id: tabBar
        objectName: "devTabBar"
        width: parent.width
        labels: ["Source", "Elements", "Console", "Network", "Storage", "Evaluate"]
        currentIndex: screen.initialTab
    }

    Item {
        id: content
        anchors.top: tabBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        SourcePane {
            objectName: "sourcePane"
            anchors.fill: parent
            visible: tabBar.currentIndex === 0
            // The keyboard goes with the tab: to the listing, or to the expression field.
            focus: visible
            panel: devPanel
        }
        CodePane {
            objectName: "elementsPane"
            anchors.fill: parent
            visible: tabBar.currentIndex === 1
            focus: visible
            panel: devPanel
            hint: "Capture the current DOM tree."
            text: devPanel.elements
            onRefresh: devPanel.loadElements()
        }
        ConsolePane {
            objectName: "consolePane"
            anchors.fill: parent
            visible: tabBar.currentIndex === 2
            focus: visible
            panel: devPanel
        }
        EmptyPane {
            objectName: "networkPane"
            anchors.centerIn: parent
            visible: tabBar.currentIndex === 3
            focus: visible
            icon: "swap_vert"
            title: "No network activity"
            body: "Reload or interact with the page to capture requests."
        }
        CodePane {
            objectName: "storagePane"
            anchors.fill: parent
            visible: tabBar.currentIndex === 4
            focus: visible
            panel: devPanel
            hint: "Inspect local and session storage. Cookie values stay hidden."
            text: devPanel.storage
            onRefresh: devPanel.loadStorage()
        }
        EvaluatePane {
            objectName: "evaluatePane"
            anchors.fill: parent
            visible: tabBar.currentIndex === 5
            focus: visible
            panel: devPanel
        }

        BusyLine {
            objectName: "busyLine"
            width: parent.width
            running: devPanel.busy
        }
    }
}

import QtQuick
import Brindle

// The quick image panel at the right below the desktop chrome, 280 wide: up to 520 high, or the
// whole height when pinned. Unpinned, a click anywhere outside it closes it. It works on the page
// of the active tab and follows what that page commits to (its address, the end of each load),
// never the text being typed into the address field. Another tab's page moves it along; the home
// panel closes it.
//   browser: the shell (its layout and page view).   shell: its controller.
//   open: shown.   pageRoom: how much of the page's right side it takes.
Item {
    id: quickLayer

    required property BrowserShell browser
    required property ShellController shell
    property bool open: false
    readonly property real pageRoom: quickLayer.open ? 290 : 0
    readonly property bool pinned: Providers.quickImagePinnedProvider.state
    readonly property real topInset: quickLayer.browser.chromeHeight + 6
    readonly property real room: quickLayer.height - quickLayer.topInset - 10

    anchors.fill: parent

    PageMediaFollower {
        id: follower
        host: quickLayer.shell.pageHost
    }

    MouseArea {
        objectName: "quickImagesOutside"
        anchors.fill: parent
        visible: quickLayer.open && !quickLayer.pinned
        acceptedButtons: Qt.AllButtons
        Accessible.ignored: true
        onPressed: quickLayer.open = false
    }

    Loader {
        id: panel
        anchors.right: parent.right
        anchors.rightMargin: 10
        y: quickLayer.topInset
        width: 280
        height: quickLayer.pinned ? quickLayer.room : Math.min(520, quickLayer.room)
        Behavior on height { NumberAnimation { duration: 180; easing.type: Easing.OutCubic } }
        active: quickLayer.open
        sourceComponent: QuickImagePanel {
            objectName: "quickImagePanel"
            host: quickLayer.browser.pageView ? quickLayer.browser.pageView.host : null
            pageUrl: follower.pageUrl
            reloadToken: follower.reloadToken
            onCloseRequested: quickLayer.open = false
        }
    }

    Connections {
        target: quickLayer.shell
        enabled: quickLayer.open
        function onStateChanged() { if (quickLayer.shell.showHome || !quickLayer.shell.hasActiveTab) quickLayer.open = false }
    }
}

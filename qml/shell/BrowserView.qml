import QtQuick
import QtWebEngine
import Brindle

// The page view of one tab: its web view, attached to the tab's page host, which follows its
// events and asks it for loads and scripts in C++. This file only builds the view and draws the
// load bar of the phone layout, the sleeping placeholder, the error panel and what the page asks
// of the user.
FocusScope {
    id: view

    // The tab's page host.
    property PageHost host: null
    property bool awake: true
    // Phone layout: the page draws its own load bar while the bottom bar (which carries the
    // load line) is hidden.
    property bool showLoadBar: false
    property bool phone: false
    readonly property var webView: webLoader.item

    // Gives the page the keyboard; a web view still to be created takes it when it comes.
    function focusPage() {
        view.host.editing.keepPageFocus()
        if (webView)
            webView.forceActiveFocus()
        else
            view.forceActiveFocus()
    }

    // Stores a picture of the visible page for the tabs sheet, then calls done: once, also when
    // there is no picture to take, and after a short wait at the latest (a window that draws no
    // frames never delivers its picture, and the user's action must not wait for it).
    function takeTabPreview(done) {
        let finished = false
        const finish = function () {
            if (finished)
                return
            finished = true
            previewDeadline.stop()
            done()
        }
        const grabbing = webView && webView.grabToImage(function (result) {
            if (!finished)
                view.host.pictures.saveTabPreview(result.image)
            finish()
        })
        if (!grabbing) {
            finish()
            return
        }
        previewDeadline.onExpired = finish
        previewDeadline.restart()
    }

    Timer {
        id: previewDeadline
        property var onExpired: null
        interval: 400
        onTriggered: {
            const expire = previewDeadline.onExpired
            if (expire)
                expire()
        }
    }

    // The web view is built the first time the tab is shown awake (a tab restored at start-up
    // loads nothing before) and then lives as long as the tab: hidden, its page is frozen and
    // shown again it goes on where it was; or, when the page host releases it, it goes until the
    // tab is shown again, and the new view loads the page anew.
    property bool webViewWanted: false
    readonly property bool showable: visible && awake
    onShowableChanged: if (showable) webViewWanted = true
    Component.onCompleted: if (showable) webViewWanted = true

    Loader {
        id: webLoader
        anchors.fill: parent
        active: view.webViewWanted && (view.showable || !view.host.viewReleased)
        focus: true
        sourceComponent: WebEngineView {
            id: web
            focus: true
            // Asleep, the page is discarded behind the placeholder; a page on screen would wake.
            visible: view.awake
            profile: Providers.webProfileProvider.profile // qmllint disable type
            webChannel: view.host.channel
            webChannelWorld: WebEngineScript.ApplicationWorld // qmllint disable type
            // The engine's own PDF viewer (a plugin of its own) shows a PDF link in the tab; a PDF
            // sent as an attachment still downloads.
            settings.pluginsEnabled: true
            settings.pdfViewerEnabled: true
            // An address asked for before the view existed arrives now (see PageNavigation.loadUrl).
            Component.onCompleted: view.host.attachView(web)
            Component.onDestruction: view.host.detachView()

            // The two events whose objects or values Qt WebEngine keeps to QML.
            onNewWindowRequested: function (request) {
                // No window is ever created by the engine; the page host decides what happens,
                // and a tab opened for the request at once shows its page.
                view.host.navigation.handleNewWindow(request)
            }
            onJavaScriptConsoleMessage: function (level, message) { view.host.developer.consoleMessage(level, message) }
        }
    }

    // Built only where it is drawn: hidden, its fade and shimmer would still run through every
    // load, and each of their steps costs a frame while the page loads.
    Loader {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        z: 1
        active: view.showLoadBar
        sourceComponent: PastelLoadBar {
            progress: view.host.navigation.progress
            loading: view.host.navigation.loading
        }
    }

    // The placeholder and the error panel are built when they are shown; a page that loads
    // needs neither.
    Loader {
        anchors.fill: parent
        active: !view.awake
        sourceComponent: SleepingPlaceholder {}
    }

    Loader {
        anchors.fill: parent
        active: view.host.navigation.errorText !== ""
        sourceComponent: PageErrorPanel {
            description: view.host.navigation.errorText
            address: view.host.navigation.errorAddress
            onRetry: view.host.navigation.retry()
        }
    }

    // The page's questions for the user, drawn by the browser over the page.
    PageRequestLayer {
        anchors.fill: parent
        z: 2
        host: view.host
        phone: view.phone
    }
}

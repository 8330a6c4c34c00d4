import QtQuick
import QtWebEngine
import QtWebChannel
import Brindle
import Brindle.Core

// The page host: the one web view of the active tab. Every event of the web view goes to the
// PageHost object, which decides and reports; this file only wires the two together and draws
// the load bar of the phone layout, the sleeping placeholder and the error panel.
FocusScope {
    id: view

    property double tabId: 0
    property bool awake: true
    // Phone layout: the page's top-edge colour is sampled for the status strip, and the page
    // draws its own load bar while the bottom bar (which carries the load line) is hidden.
    property bool phoneLayout: false
    property bool showLoadBar: false
    readonly property PageHost host: pageHost
    readonly property var webView: webLoader.item

    function goBack() { if (webView) webView.goBack() }
    function goForward() { if (webView) webView.goForward() }
    function reload() { if (webView) webView.reload() }
    function stop() { if (webView) webView.stop() }
    // Gives the page the keyboard; a web view still to be created takes it when it comes.
    function focusPage() {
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
                pageHost.saveTabPreview(result.image)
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
        onTriggered: if (onExpired) onExpired()
    }

    PageHost {
        id: pageHost
        tabs: Providers.tabsProvider
        history: Providers.historyProvider
        devSessions: Providers.devPanelSessionsProvider
        blacklist: Providers.blacklistProvider
        adBlock: Providers.adBlockEnabledProvider
        popupBlock: Providers.popupBlockEnabledProvider
        vault: Providers.credentialVaultProvider
        tabId: view.tabId
        shown: view.visible
        sampleTopEdgeColor: view.phoneLayout
    }

    WebChannel {
        id: channel
        Component.onCompleted: registerObject("brindleHost", pageHost.bridge)
    }

    Loader {
        id: webLoader
        anchors.fill: parent
        active: view.awake
        focus: true
        sourceComponent: WebEngineView {
            id: web
            focus: true
            profile: Providers.webProfileProvider.profile
            webChannel: channel
            webChannelWorld: WebEngineScript.ApplicationWorld
            // An address asked for before the view existed arrives now (see PageHost.loadUrl).
            Component.onCompleted: pageHost.attachView()

            Component.onDestruction: pageHost.detachView()

            onNavigationRequested: function (request) {
                if (!pageHost.allowNavigation(request.url, request.isMainFrame))
                    request.action = WebEngineNavigationRequest.IgnoreRequest
            }
            onNewWindowRequested: function (request) {
                // No window is ever created by the engine; the page host decides what happens.
                pageHost.handlePopup(request.requestedUrl)
            }
            onLoadingChanged: function (info) {
                if (info.status === WebEngineView.LoadStartedStatus)
                    pageHost.loadStarted()
                else if (info.status === WebEngineView.LoadSucceededStatus)
                    pageHost.loadFinished(info.url, web.url, web.title, web.canGoBack, web.canGoForward)
                else if (info.status === WebEngineView.LoadFailedStatus)
                    pageHost.loadFailed(info.errorString)
                else if (info.status === WebEngineView.LoadStoppedStatus)
                    pageHost.loadStopped()
            }
            onLoadProgressChanged: pageHost.loadProgress(loadProgress)
            onTitleChanged: pageHost.titleChanged(title)
            onUrlChanged: pageHost.historyUpdated(url, canGoBack, canGoForward)
            onScrollPositionChanged: pageHost.scrollChanged(scrollPosition.y)
            onJavaScriptConsoleMessage: function (level, message) { pageHost.consoleMessage(level, message) }
            onRenderProcessPidChanged: pageHost.renderProcessPid = renderProcessPid
            onRenderProcessTerminated: pageHost.renderProcessTerminated()

            Connections {
                target: pageHost
                function onLoadRequested(address) { web.url = address }
                function onStopRequested() { web.stop() }
                function onReloadRequested() { web.reload() }
                function onScriptRequested(source, worldId, ticket) {
                    if (ticket === 0)
                        web.runJavaScript(source, worldId)
                    else
                        web.runJavaScript(source, worldId, function (result) { pageHost.scriptFinished(ticket, result) })
                }
                function onKeyboardFocusReleaseRequested() { web.focus = false }
            }
            Connections {
                target: web.profile
                function onDownloadRequested(download) {
                    pageHost.downloadRequested(download.url, download.suggestedFileName)
                    download.cancel()
                }
            }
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
            progress: pageHost.progress
            loading: pageHost.loading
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
        active: pageHost.errorText !== ""
        sourceComponent: PageErrorPanel {
            description: pageHost.errorText
            onRetry: pageHost.retry()
        }
    }
}

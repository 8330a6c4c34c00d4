import QtQuick
import QtQuick.Window
import Brindle
import Brindle.Core

// The home screen of the browser: the desktop chrome, the page area (home panel or the page
// host of the active tab), the vertical tab rail, the menu, the dialogs and the toasts. State
// and decisions live in ShellController; this file places things and forwards actions.
FocusScope {
    id: root

    readonly property var theme: Providers.themeProvider
    readonly property var colors: theme.desktop
    readonly property var l10n: Providers.l10nProvider.state
    readonly property bool vertical: Providers.tabLayoutProvider.state !== "horizontal"
    readonly property bool pinned: Providers.verticalTabsPinnedProvider.state
    readonly property real chromeHeight: ChromeLogic.chromeHeight(!vertical)
    readonly property var pageView: pageLoader.item
    // Room the page leaves on the right for the open menu or settings panel.
    readonly property real overlayWidth: root.menuOpen ? 274 : root.settingsOpen ? settingsPanel.width + 10 : 0

    focus: true

    property string addressTextAtFocus
    // From the address field gaining the focus until the page has let go of its own: the page
    // may take the focus in between and is then made to give it back. A deliberate move away
    // (Enter, a chosen suggestion, a click on the page) ends it, so a late answer of the page
    // cannot pull the focus back into the field.
    property bool addressHandOverPending: false

    // The tabs sheet shows each tab by its last picture, taken as the user leaves the page.
    function captureActiveTabPreview(then) {
        if (root.pageView && !shell.showHome)
            root.pageView.takeTabPreview(then)
        else
            then()
    }

    function openNewTab() { captureActiveTabPreview(shell.newTab) }

    // Takes the focus back if the page took it, and selects the whole address again; not once
    // the user has started typing, whose text would otherwise be selected and typed over.
    function retainAddressFocus() {
        if (root.addressHandOverPending && chrome.addressText === root.addressTextAtFocus)
            chrome.focusAddress()
    }

    function finishAddressHandOver() {
        root.retainAddressFocus()
        Qt.callLater(function () {
            root.retainAddressFocus()
            root.addressHandOverPending = false
        })
    }

    // The keyboard goes to the page (or, on the home panel, nowhere in particular).
    function leaveAddressField() {
        root.addressHandOverPending = false
        chrome.clearAddressFocus()
        if (root.pageView)
            root.pageView.focusPage()
    }

    ShellController {
        id: shell
        objectName: "shell"
        container: Providers
        osIntegration: Providers.osBrowserIntegrationProvider
        pageHost: root.pageView ? root.pageView.host : null

        onBackRequested: if (root.pageView) root.pageView.goBack()
        onForwardRequested: if (root.pageView) root.pageView.goForward()
        onReloadRequested: if (root.pageView) root.pageView.reload()
        onStopRequested: if (root.pageView) root.pageView.stop()
        onFocusAddressRequested: function (focus) {
            if (focus)
                chrome.focusAddress()
            else
                root.leaveAddressField()
        }
        onAddressTextChanged: if (chrome.addressText !== addressText) chrome.addressText = addressText
        onErrorReported: function (message) { AppToast.error(root, message) }
    }

    // At once, so the start-up page starts loading while the rest of the window is still built.
    Component.onCompleted: shell.start()

    Rectangle {
        anchors.fill: parent
        color: root.colors.canvas
    }

    Item {
        id: pageArea
        objectName: "pageArea"
        anchors.top: chrome.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: root.vertical ? ChromeLogic.railWidth(root.pinned) : 0

        DesktopHomePanel {
            id: homePanel
            objectName: "homePanel"
            anchors.fill: parent
            visible: shell.showHome
            appName: root.l10n.t("appName")
            searchHint: root.l10n.t("searchHint")
            recentLabel: root.l10n.t("recent")
            addLabel: root.l10n.t("addFavorite")
            favorites: Providers.favoritesProvider.model
            history: Providers.historyProvider.model
            recentCollapsed: Providers.recentCollapsedProvider.state
            onFocusAddress: chrome.focusAddress()
            onOpenFavorite: function (url) { shell.go(url) }
            onRemoveFavorite: function (favoriteId) { shell.removeFavorite(favoriteId) }
            onAddFavorite: root.askFavorite("")
            onOpenAddress: function (url) { shell.go(url) }
            onRecentCollapsedToggled: function (collapsed) { shell.setRecentCollapsed(collapsed) }
        }

        Item {
            id: pageInset
            anchors.fill: parent
            anchors.leftMargin: root.vertical && !root.pinned && rail.hoverExpanded ? ChromeLogic.railWidth(true) - ChromeLogic.railWidth(false) : 0
            anchors.rightMargin: root.overlayWidth
            visible: !shell.showHome && shell.hasActiveTab
            Behavior on anchors.leftMargin { NumberAnimation { duration: 140; easing.type: Easing.OutCubic } }
            Behavior on anchors.rightMargin { NumberAnimation { duration: 140; easing.type: Easing.OutCubic } }

            Loader {
                id: pageLoader
                objectName: "pageLoader"
                anchors.fill: parent
                active: !shell.showHome && shell.hasActiveTab
                sourceComponent: BrowserView {
                    tabId: shell.activeTabId
                    awake: shell.activeTabAwake

                    Connections {
                        target: host
                        function onUrlChanged(address) { shell.pageUrlChanged(address) }
                        function onTitleReported(title) { shell.pageTitleChanged(title) }
                        function onNavigationState(back, forward) { shell.pageNavigationState(back, forward) }
                        function onProgressReported(progress, loading) { shell.pageProgressChanged(progress, loading) }
                        function onPopupQuestion(address, host) { root.dialog(popupDialog).askFor(address, host) }
                        function onExternalAppQuestion(appUri) { root.dialog(externalDialog).askFor(appUri) }
                        function onFocusCleared() { root.finishAddressHandOver() }
                        function onStorageFailed(message) { AppToast.error(root, message) }
                        function onDownloadOffered(address, suggestedName) { shell.downloadOffered(address, suggestedName) }
                    }
                }
            }

            // While the address field has the focus, the page takes no pointer input.
            MouseArea {
                anchors.fill: parent
                visible: shell.addressFocused
                onPressed: root.leaveAddressField()
            }
        }
    }

    HistorySuggestions {
        id: suggestions
        objectName: "historySuggestions"
        x: 134
        y: root.chromeHeight
        width: root.width - 134 - 72
        z: 10
        items: shell.suggestions
        removeTooltip: root.l10n.t("delete", "Delete")
        // Empty, it must let the pointer through to the page.
        visible: opacity > 0
        enabled: items.length > 0
        opacity: items.length > 0 ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 150 } }
        onChoose: function (url) { shell.openHistorySuggestion(url) }
        onRemove: function (id) { shell.removeHistoryEntry(id) }
    }

    VerticalTabRail {
        id: rail
        objectName: "tabRail"
        visible: root.vertical
        anchors.top: chrome.bottom
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        tabs: Providers.tabsProvider.model
        activeId: shell.activeTabId
        pinned: root.pinned
        homeLabel: root.l10n.t("home", "Home")
        newTabLabel: root.l10n.t("newTab", "New tab")
        closeTabLabel: root.l10n.t("closeTab", "Close tab")
        keepExpandedLabel: root.l10n.t("verticalTabsPinned", "Keep tab bar expanded")
        unpinLabel: root.l10n.t("unpinTabs", "Unpin tab bar")
        onSelectTab: function (id) { shell.selectTab(id) }
        onCloseTab: function (id) { shell.closeTab(id) }
        onNewTab: root.openNewTab()
        onTogglePin: shell.toggleVerticalTabsPinned()
    }

    DesktopChrome {
        id: chrome
        objectName: "desktopChrome"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        tabs: Providers.tabsProvider.model
        activeTabId: shell.activeTabId
        backEnabled: shell.backEnabled
        forwardEnabled: shell.canGoForward
        quickImagesEnabled: !shell.showHome
        loading: shell.pageLoading
        progress: shell.pageProgress
        showTabRow: !root.vertical
        hintText: root.l10n.t("searchHint")
        clearTooltip: root.l10n.t("clearAddress")
        reloadTooltip: root.l10n.t("reloadPage")
        isHome: shell.showHome
        pageTitle: shell.activeTabTitle
        onAddressTextChanged: shell.addressText = addressText
        onAddressFocusedChanged: {
            const gained = addressFocused && !shell.addressFocused
            shell.addressFocused = addressFocused
            // The page's focused field would take the keyboard focus straight back.
            if (gained && root.pageView) {
                root.addressTextAtFocus = addressText
                root.addressHandOverPending = true
                root.pageView.host.clearFocus()
            }
        }
        onSubmitted: function (text) { shell.submitAddress(text) }
        onSelectTab: function (tabId) { shell.selectTab(tabId) }
        onCloseTab: function (tabId) { shell.closeTab(tabId) }
        onNewTab: root.openNewTab()
        onBack: shell.back()
        onForward: shell.forward()
        onReloadOrStop: shell.reloadOrStop()
        onMenu: root.toggleMenu()
        onQuickImages: root.toggleQuickImages()
        onDownloads: root.openDownloads()
    }

    // The menu and the dialogs are built on first use: the first frame needs none of them.
    readonly property bool menuOpen: menuLoader.item ? menuLoader.item.isOpen : false

    function toggleMenu() {
        menuLoader.active = true
        if (menuLoader.item.isOpen)
            menuLoader.item.close()
        else
            menuLoader.item.open()
    }

    function dialog(loader) {
        loader.active = true
        return loader.item
    }

    function askFavorite(presetUrl) { root.dialog(favoriteDialog).ask(presetUrl) }

    function openDownloads() {
        if (root.menuOpen)
            root.toggleMenu()
        root.openPage(downloadsScreen)
    }

    // The developer panel works on the page of the active tab; on the home panel there is none.
    function openDeveloperPanel(initialTab) {
        if (root.menuOpen)
            root.toggleMenu()
        if (shell.showHome || !shell.hasActiveTab || !root.pageView) {
            AppToast.info(root, root.l10n.t("openPageFirst"))
            return
        }
        developerPanel.initialTab = initialTab
        developerPanel.tabId = shell.activeTabId
        developerPanel.active = false
        root.openPage(developerPanel)
    }

    // The media finder works on the page of the active tab, as the developer panel does.
    function openMediaPicker(images) {
        if (root.menuOpen)
            root.toggleMenu()
        if (shell.showHome || !shell.hasActiveTab || !root.pageView) {
            AppToast.info(root, root.l10n.t("openPageFirst"))
            return
        }
        root.mediaScreensUsed = true
        mediaPicker.images = images
        mediaPicker.active = false
        root.openPage(mediaPicker)
    }

    function toggleQuickImages() {
        if (quickImages.active) {
            quickImages.active = false
            return
        }
        if (shell.showHome || !shell.hasActiveTab || !root.pageView) {
            AppToast.info(root, root.l10n.t("openPageFirst"))
            return
        }
        root.mediaScreensUsed = true
        quickImages.active = true
    }

    function openInspector() {
        if (!root.pageView || !root.pageView.webView) {
            AppToast.info(root, root.l10n.t("openPageFirst"))
            return
        }
        inspector.active = true
        inspector.item.inspected = root.pageView.webView
        inspector.item.raise()
        inspector.item.requestActivate()
    }

    // The settings float at the top right below the chrome; the page makes room beside them.
    readonly property bool settingsOpen: settingsPanel.active

    function toggleSettings() {
        if (root.menuOpen)
            root.toggleMenu()
        settingsPanel.active = !settingsPanel.active
    }

    Loader {
        id: settingsPanel
        anchors.top: chrome.bottom
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.topMargin: 6
        anchors.rightMargin: 10
        anchors.bottomMargin: 10
        width: 400
        z: 40
        active: false
        sourceComponent: DesktopSettingsPanel {
            objectName: "settingsPanel"
            onCloseRequested: root.toggleSettings()
            onBlockListRequested: root.openPage(blockListPage)
            onLanguagesRequested: root.openPage(languagesPage)
            onUpdatesRequested: root.openPage(updatePage)
        }
    }

    function openPage(loader) {
        loader.active = true
        loader.item.forceActiveFocus()
    }

    Loader {
        id: languagesPage
        anchors.fill: parent
        z: 60
        active: false
        sourceComponent: LanguagesPage {
            objectName: "languagesPage"
            onCloseRequested: {
                languagesPage.active = false
                root.forceActiveFocus()
            }
        }
    }

    Loader {
        id: updatePage
        anchors.fill: parent
        z: 60
        active: false
        sourceComponent: AppUpdateScreen {
            objectName: "updateScreen"
            service: Providers.appUpdateServiceProvider
            onCloseRequested: {
                updatePage.active = false
                root.forceActiveFocus()
            }
        }
    }

    // Opened from the settings; the settings stay open underneath.
    Loader {
        id: blockListPage
        anchors.fill: parent
        z: 60
        active: false
        sourceComponent: BlockListPage {
            objectName: "blockListPage"
            onCloseRequested: {
                blockListPage.active = false
                root.forceActiveFocus()
            }
        }
    }

    Loader {
        id: downloadsScreen
        anchors.fill: parent
        z: 60
        active: false
        sourceComponent: DownloadsScreen {
            objectName: "downloadsScreen"
            downloads: Providers.downloadHistoryProvider
            onCloseRequested: {
                downloadsScreen.active = false
                root.forceActiveFocus()
            }
        }
    }

    Loader {
        id: developerPanel
        property int initialTab: 0
        property double tabId: 0
        anchors.fill: parent
        z: 60
        active: false
        sourceComponent: DeveloperPanelScreen {
            objectName: "developerPanel"
            host: root.pageView ? root.pageView.host : null
            tabId: developerPanel.tabId
            initialTab: developerPanel.initialTab
            onInspectRequested: root.openInspector()
            onCloseRequested: {
                developerPanel.active = false
                root.forceActiveFocus()
            }
        }
    }

    Loader {
        id: mediaPicker
        property bool images: true
        anchors.fill: parent
        z: 60
        active: false
        sourceComponent: MediaPickerScreen {
            objectName: "mediaPicker"
            host: root.pageView ? root.pageView.host : null
            images: mediaPicker.images
            pageUrl: shell.addressText
            onCloseRequested: {
                mediaPicker.active = false
                root.forceActiveFocus()
            }
        }
    }

    // The quick image panel floats at the right below the chrome: up to 520 high, or the whole
    // height when pinned. It follows the page: another page or the home panel closes it.
    Loader {
        id: quickImages
        anchors.top: chrome.bottom
        anchors.right: parent.right
        anchors.topMargin: 6
        anchors.rightMargin: 10
        width: 340
        height: Providers.quickImagePinnedProvider.state ? parent.height - chrome.height - 16
                                                         : Math.min(520, parent.height - chrome.height - 16)
        z: 45
        active: false
        sourceComponent: QuickImagePanel {
            objectName: "quickImagePanel"
            host: root.pageView ? root.pageView.host : null
            pageUrl: shell.addressText
            onCloseRequested: quickImages.active = false
        }
    }
    Connections {
        target: shell
        enabled: quickImages.active
        function onStateChanged() { if (shell.showHome || !shell.hasActiveTab) quickImages.active = false }
    }

    // Only the media screens fill the download queue, so the badge (and the queue behind it) is
    // built once one of them has been opened, not at start-up.
    property bool mediaScreensUsed: false
    Loader {
        anchors.fill: parent
        z: 55
        active: root.mediaScreensUsed
        sourceComponent: DownloadFlyingBadge {
            objectName: "downloadFlyingBadge"
            topInset: root.chromeHeight
        }
    }

    // The panel belongs to the tab it was opened for.
    Connections {
        target: shell
        enabled: developerPanel.active
        function onStateChanged() {
            if (shell.showHome || shell.activeTabId !== developerPanel.tabId)
                developerPanel.item.closeRequested()
        }
    }

    // A window of its own; it inspects whatever the page view shows and closes with it.
    Loader {
        id: inspector
        active: false
        sourceComponent: InspectorWindow {
            onClosing: {
                inspector.active = false
                // The keyboard returns to the browser, also where no window manager hands it back.
                root.Window.window.requestActivate()
            }
        }
    }
    Connections {
        target: root
        function onPageViewChanged() { if (!root.pageView) inspector.active = false }
    }

    Loader {
        id: menuLoader
        anchors.fill: parent
        active: false
        sourceComponent: BrowserMenu {
            objectName: "browserMenu"
            topOffset: root.chromeHeight + 6
            // The keyboard comes back to the window when the menu closes without opening anything.
            onVisibleChanged: if (!visible && activeFocus) root.forceActiveFocus()
            hasPage: !shell.showHome
            onActionTriggered: function (action) {
                switch (action) {
                case "home": shell.goHome(); break
                case "reload": shell.reloadOrStop(); break
                case "addFavorite": root.askFavorite(shell.addressText); break
                case "downloads": root.openDownloads(); break
                case "images": root.openMediaPicker(true); break
                case "videos": root.openMediaPicker(false); break
                case "pageSource": root.openDeveloperPanel(0); break
                case "developerTools": root.openDeveloperPanel(1); break
                case "settings": root.toggleSettings(); break
                }
            }
        }
    }

    Loader {
        id: favoriteDialog
        active: false
        sourceComponent: FavoriteDialog {
            objectName: "favoriteDialog"
            onFavoriteReady: function (title, url) { shell.addFavorite(title, url) }
        }
    }

    Loader {
        id: popupDialog
        active: false
        sourceComponent: PopupQuestionDialog {
            objectName: "popupQuestionDialog"
            property var pending: null
            // ask() first: it answers a question still open as dismissed, against its own pending.
            function askFor(address, host) {
                ask(address.toString())
                pending = {address: address, host: host, page: root.pageView ? root.pageView.host : null}
            }
            onAnswered: function (answer) {
                if (pending && pending.page)
                    pending.page.answerPopup(pending.address, pending.host, answer)
                pending = null
            }
        }
    }

    Loader {
        id: externalDialog
        active: false
        sourceComponent: ExternalAppDialog {
            objectName: "externalAppDialog"
            property var pending: null
            function askFor(appUri) {
                ask(appUri.toString())
                pending = {uri: appUri, page: root.pageView ? root.pageView.host : null}
            }
            onAnswered: function (consent) {
                if (pending && pending.page)
                    pending.page.answerExternalApp(pending.uri, consent)
                pending = null
            }
        }
    }

    Shortcut { sequences: ["Ctrl+L", "F6"]; onActivated: chrome.focusAddress() }
    Shortcut { sequence: "Ctrl+T"; onActivated: root.openNewTab() }
    Shortcut { sequence: "Ctrl+J"; onActivated: root.openDownloads() }
    Shortcut { sequence: "Ctrl+,"; onActivated: root.toggleSettings() }
    Shortcut { sequence: "Ctrl+U"; onActivated: root.openDeveloperPanel(0) }
    Shortcut { sequence: "F12"; onActivated: root.openDeveloperPanel(1) }
    Shortcut { sequence: "Ctrl+Shift+I"; onActivated: root.openInspector() }
    Shortcut { sequence: "Ctrl+W"; onActivated: shell.closeActiveTab() }
    Shortcut { sequence: "Ctrl+Tab"; onActivated: shell.selectNextTab(1) }
    // One sequence only: Qt matches Backtab (as X delivers Shift+Tab) to it, and a second
    // sequence that also matched would make the key ambiguous, so that it did nothing.
    Shortcut { sequence: "Ctrl+Shift+Tab"; onActivated: shell.selectNextTab(-1) }
    Shortcut { sequence: "Alt+Left"; onActivated: shell.back() }
    Shortcut { sequence: "Alt+Right"; onActivated: shell.forward() }
    Shortcut { sequences: ["F5", "Ctrl+R"]; onActivated: shell.reloadOrStop() }
    Shortcut {
        sequence: "Esc"
        onActivated: {
            if (root.menuOpen)
                root.toggleMenu()
            else if (blockListPage.active)
                blockListPage.item.closeRequested()
            else if (languagesPage.active)
                languagesPage.item.closeRequested()
            else if (updatePage.active)
                updatePage.item.closeRequested()
            else if (downloadsScreen.active)
                downloadsScreen.item.closeRequested()
            else if (developerPanel.active)
                developerPanel.item.closeRequested()
            else if (mediaPicker.active)
                mediaPicker.item.close()
            else if (quickImages.active)
                quickImages.active = false
            else if (root.settingsOpen)
                root.toggleSettings()
            else if (shell.pageLoading)
                shell.reloadOrStop()
        }
    }
    Shortcut { sequences: ["Alt+F", "Alt+E"]; onActivated: root.toggleMenu() }
    Shortcut { sequence: "Ctrl+Shift+,"; onActivated: if (root.vertical) shell.toggleVerticalTabsPinned() }
}

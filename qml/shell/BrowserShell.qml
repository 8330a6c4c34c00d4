import QtQuick
import QtQuick.Window
import Brindle

// The home screen of the browser: the page area (home panel or the page host of the active
// tab) with, from 640 logical pixels up, the desktop chrome and the vertical tab rail, and below
// that the phone layout's status strip, home board and bottom bar; then what opens over them
// (the menu, the screens and the dialogs, in ShellOverlays) and the toasts. Crossing 640 pixels
// switches the layout live around the same page host. State and decisions live in ShellController; this file places things and forwards actions.
FocusScope {
    id: root

    readonly property var theme: Providers.themeProvider
    readonly property var colors: theme.desktop
    readonly property var l10n: Providers.l10nProvider.state
    readonly property bool vertical: Providers.tabLayoutProvider.state !== "horizontal"
    readonly property bool pinned: Providers.verticalTabsPinnedProvider.state
    readonly property bool desktop: Providers.isDesktopChrome(root.width)
    // What the overlays keep clear at the top: the desktop chrome, or the phone's status strip.
    readonly property real chromeHeight: desktop ? ChromeLogic.chromeHeight(!vertical) : PhoneChromeLogic.statusStripHeight()
    // The page view of the active tab while it is shown.
    readonly property var pageView: !shell.showHome && shell.hasActiveTab ? root.currentPageView : null
    property BrowserView currentPageView: null

    function notePageView(page) {
        if (page.current)
            root.currentPageView = page
        else if (root.currentPageView === page)
            root.currentPageView = null
    }
    // Room the page leaves on the right for the open menu or settings panel.
    readonly property real overlayWidth: overlays.item ? overlays.item.overlayWidth : 0 // qmllint disable type

    focus: true

    property string addressTextAtFocus
    // From the address field gaining the focus until the page has let go of its own: the page
    // may take the focus in between and is then made to give it back. A deliberate move away
    // (Enter, a chosen suggestion, a click on the page) ends it, so a late answer of the page
    // cannot pull the focus back into the field.
    property bool addressHandOverPending: false

    // The tabs sheet shows each tab by its last picture, taken as the user leaves the page.
    // The address field of the layout shown.
    readonly property var addressField: desktop ? chrome.item : phoneBar.item

    // Removed at once, with the toast's Undo to put it back in its place.
    function removeFavorite(favoriteId) {
        const title = shell.removeFavorite(favoriteId)
        if (title !== "")
            AppToast.withAction(root, root.l10n.t("favoriteRemoved", "Removed %1").arg(title),
                                root.l10n.t("undo", "Undo"), function () { shell.undoRemoveFavorite() })
    }

    function focusAddress() {
        if (root.addressField)
            root.addressField.focusAddress()
    }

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
        if (root.addressHandOverPending && shell.addressText === root.addressTextAtFocus)
            root.focusAddress()
    }

    function finishAddressHandOver() {
        root.retainAddressFocus()
        Qt.callLater(function () { // qmllint disable type
            root.retainAddressFocus()
            root.addressHandOverPending = false
        })
    }

    // The keyboard goes to the page (or, on the home panel, nowhere in particular).
    function leaveAddressField() {
        root.addressHandOverPending = false
        if (chrome.item)
            chrome.item.clearAddressFocus() // qmllint disable type
        if (phoneBar.item)
            phoneBar.item.clearAddressFocus()
        if (root.pageView)
            root.pageView.focusPage()
    }

    ShellController {
        id: shell
        objectName: "shell"
        container: Providers
        osIntegration: Providers.osBrowserIntegrationProvider
        phoneLayout: !root.desktop

        onFocusAddressRequested: function (focus) {
            if (focus)
                root.focusAddress()
            else
                root.leaveAddressField()
        }
        onAddressTextChanged: {
            if (chrome.item && chrome.item.addressText !== addressText) // qmllint disable type
                chrome.item.addressText = addressText
            if (phoneBar.item && phoneBar.item.addressText !== addressText)
                phoneBar.item.addressText = addressText
        }
        onErrorReported: function (message) { AppToast.error(root, message) }
        onDownloadStarted: function (fileName) {
            AppToast.withAction(root, root.l10n.t("downloadStartedToast", "Downloading %1").arg(fileName),
                                root.l10n.t("showInFolder", "Show"), function () { root.overlay().openDownloads() })
        }
    }

    // The start-up page is asked for before the chrome exists. The web engine runs its side of
    // the navigation on this thread between turns of the event loop, so the chrome (the backdrop,
    // the toolbar and the tab rail) is begun on the turn after the page view has begun its load
    // and is built asynchronously, in slices with pauses between them (see
    // SlicedIncubationController): built in one go, it would hold the page's request back until
    // it was done. The window is shown once the chrome is complete (see Main.qml), so no frame
    // shows it half built.
    property bool chromeBuilt: false
    // A part that failed to build does not keep the window hidden for ever; its error is logged.
    readonly property bool chromeComplete: [backdrop, chrome, rail].every( // qmllint disable type
                                               part => part.status === Loader.Ready || part.status === Loader.Error)
    Component.onCompleted: {
        shell.start()
        Qt.callLater(function () { root.chromeBuilt = true }) // qmllint disable type
    }

    // The whole layout sits on the wallpaper: at full strength on the desktop, dimmed under a
    // scrim on the phone.
    Loader {
        id: backdrop
        anchors.fill: parent
        active: root.chromeBuilt
        asynchronous: true
        sourceComponent: WallpaperBackdrop {
            objectName: "wallpaperBackdrop"
            fullStrength: root.desktop
        }
    }

    // Address focus moves with the layout: the field that was hidden gives it to the one shown.
    onDesktopChanged: if (shell.addressFocused) Qt.callLater(root.focusAddress) // qmllint disable type

    function handleAddressFocusChange(focused, fieldShown) {
        if (!focused && !fieldShown && shell.addressFocused)
            return
        const gained = focused && !shell.addressFocused
        shell.addressFocused = focused
        // The page's focused field would take the keyboard focus straight back.
        if (gained && root.pageView) {
            root.addressTextAtFocus = shell.addressText
            root.addressHandOverPending = true
            shell.pageHost.editing.clearFocus()
        }
    }

    // The page is full screen (it asked; Esc, F11 or the page itself ends it).
    readonly property bool pageFullScreen: shell.pageHost !== null && shell.pageHost.fullScreen.active
    WindowFullScreen {
        id: windowFullScreen
        window: root.Window.window // qmllint disable type
        pageFullScreen: root.pageFullScreen
    }

    readonly property bool phoneBarShown: !root.desktop && PhoneChromeLogic.slimBarShown(shell.showHome, shell.bottomChromeVisible)

    Rectangle {
        id: statusStrip
        objectName: "statusStrip"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: root.desktop ? 0 : PhoneChromeLogic.statusStripHeight()
        visible: !root.desktop
        color: shell.privateWindow ? ChromeLogic.privateBadgeFill(root.theme.isDark)
                                   : PhoneChromeLogic.statusColor(shell.showHome, shell.topColor, root.theme.isDark)
        // Hidden on the desktop, where a glide would only cost frames while the first page loads.
        Behavior on color { enabled: statusStrip.visible; ColorAnimation { duration: 180 } }
    }

    // The phone home board, under the transparent status strip and the floating bar: built the
    // first time the window is narrow.
    Loader {
        id: phoneHome
        anchors.fill: parent
        active: !root.desktop
        visible: !root.desktop && shell.showHome
        sourceComponent: PhoneHomeBoard {
            objectName: "phoneHomeBoard"
            topInset: PhoneChromeLogic.statusStripHeight()
            bottomInset: PhoneChromeLogic.bottomReserve(true)
            appName: root.l10n.t("appName")
            addLabel: root.l10n.t("addFavorite")
            settingsLabel: root.l10n.t("settings", "Settings")
            openLabel: root.l10n.t("openFavorite", "Open")
            removeLabel: root.l10n.t("removeFavorite", "Remove")
            favorites: Providers.favoritesProvider.model
            // A private window's home keeps even its own visits out of sight.
            history: shell.privateWindow ? [] : Providers.historyProvider.model
            privateTitle: root.l10n.t("privateWindow")
            privateText: shell.privateWindow ? root.l10n.t("privateWindowNote") : ""
            onOpenSettings: root.overlay().toggleSettings()
            onOpenFavorite: function (url) { shell.go(url) }
            onRemoveFavorite: function (favoriteId) { root.removeFavorite(favoriteId) }
            onAddFavorite: root.overlay().askFavorite("")
            onOpenHistory: function (url) { shell.go(url) }
        }
    }

    Item {
        id: pageArea
        objectName: "pageArea"
        anchors.top: root.desktop ? chrome.bottom : statusStrip.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: root.desktop && root.vertical ? ChromeLogic.railWidth(root.pinned) : 0
        anchors.bottomMargin: PhoneChromeLogic.bottomReserve(root.phoneBarShown)

        // The page's own full screen: the page alone, over the chrome, on the whole window.
        states: State {
            when: root.pageFullScreen
            AnchorChanges { target: pageArea; anchors.top: root.top } // qmllint disable type
            PropertyChanges { target: pageArea; z: 30; anchors.leftMargin: 0; anchors.bottomMargin: 0 }
        }

        // Built the first time it is shown: a browser started on a page does not need it.
        Loader {
            id: homePanel
            anchors.fill: parent
            visible: root.desktop && shell.showHome
            // Once built it stays, so returning home later costs nothing.
            readonly property bool wanted: visible && root.chromeBuilt
            active: false
            onWantedChanged: if (wanted) active = true
            sourceComponent: DesktopHomePanel {
                objectName: "homePanel"
                appName: root.l10n.t("appName")
                searchHint: root.l10n.t("searchHint")
                recentLabel: root.l10n.t("recent")
                addLabel: root.l10n.t("addFavorite")
                openLabel: root.l10n.t("openFavorite", "Open")
                removeLabel: root.l10n.t("removeFavorite", "Remove")
                favorites: Providers.favoritesProvider.model
                history: shell.privateWindow ? [] : Providers.historyProvider.model
                recentCollapsed: Providers.recentCollapsedProvider.state
                privateTitle: root.l10n.t("privateWindow")
                privateText: shell.privateWindow ? root.l10n.t("privateWindowNote") : ""
                onFocusAddress: root.focusAddress()
                onOpenFavorite: function (url) { shell.go(url) }
                onRemoveFavorite: function (favoriteId) { root.removeFavorite(favoriteId) }
                onAddFavorite: root.overlay().askFavorite("")
                onOpenAddress: function (url) { shell.go(url) }
                onRecentCollapsedToggled: function (collapsed) { shell.setRecentCollapsed(collapsed) }
            }
        }

        // Built when shown, as the peek tab below is with the phone layout: each would otherwise
        // load its font before the start-up page is asked for.
        Loader {
            anchors.centerIn: parent
            active: !root.desktop && !shell.showHome && !shell.hasActiveTab
            sourceComponent: PlainText {
                objectName: "noTab"
                text: root.l10n.t("noTab", "No tab")
                color: root.colors.muted
                font: root.theme.ui(16, Font.Medium)
            }
        }

        Item {
            id: pageInset
            anchors.fill: parent
            anchors.leftMargin: root.desktop && root.vertical && !root.pinned && rail.item && rail.item.hoverExpanded ? ChromeLogic.railWidth(true) - ChromeLogic.railWidth(false) : 0 // qmllint disable type
            anchors.rightMargin: root.desktop ? root.overlayWidth : 0
            visible: !shell.showHome && shell.hasActiveTab
            Behavior on anchors.leftMargin { NumberAnimation { duration: 140; easing.type: Easing.OutCubic } }
            Behavior on anchors.rightMargin { NumberAnimation { duration: 140; easing.type: Easing.OutCubic } }

            // One page view per tab, each with its own web view; only the active tab's is shown.
            Repeater {
                objectName: "pageViews"
                model: shell.pages
                delegate: BrowserView {
                    required property PageHost pageHost
                    required property bool asleep
                    readonly property bool current: pageHost === shell.pageHost
                    objectName: "pageView"
                    anchors.fill: parent
                    visible: current
                    host: pageHost
                    awake: !asleep
                    showLoadBar: !root.desktop && !root.phoneBarShown
                    phone: !root.desktop
                    onCurrentChanged: root.notePageView(this)
                    Component.onCompleted: root.notePageView(this)
                    Component.onDestruction: if (root.currentPageView === this) root.currentPageView = null
                }
            }
            // The page's questions for the user; its reports go to the shell in C++.
            Connections {
                target: root.pageView ? root.pageView.host.navigation : null
                function onPopupQuestion(address, host) { root.overlay().askPopup(address, host) }
                function onExternalAppQuestion(appUri) { root.overlay().askExternalApp(appUri) }
            }
            Connections {
                target: root.pageView ? root.pageView.host.menu : null
                function onViewSourceRequested() { root.overlay().openDeveloperPanel(0) }
                function onInspectRequested() { root.overlay().openInspector() }
            }
            Connections {
                target: shell.pageHost ? shell.pageHost.editing : null
                function onFocusCleared() { root.finishAddressHandOver() }
            }

            // While the address field has the focus, the page takes no pointer input.
            MouseArea {
                anchors.fill: parent
                visible: shell.addressFocused
                Accessible.ignored: true
                onPressed: root.leaveAddressField()
            }

            // The active page's requests for features, in a card under the chrome. It is chrome,
            // not page: it takes the pointer while the address field has the focus too.
            Loader {
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.topMargin: 8
                anchors.leftMargin: 12
                width: Math.min(460, parent.width - 24)
                active: shell.pageHost !== null && shell.pageHost.permissions.asking
                sourceComponent: PermissionPrompt {
                    objectName: "permissionPrompt"
                    permissions: shell.pageHost.permissions
                }
            }
        }
    }

    // The card is built the first time the address field takes the focus (or something is to be
    // suggested), so that it fades in from the first suggestion on: empty, it is hidden, and built
    // with the chrome it held the first page's load up.
    readonly property bool suggestionsAsked: shell.addressFocused || shell.suggestions.length > 0
    property bool suggestionsWanted: false
    onSuggestionsAskedChanged: if (suggestionsAsked) suggestionsWanted = true

    Loader {
        id: suggestions
        z: 10
        active: root.suggestionsWanted
        sourceComponent: HistorySuggestions {
            objectName: "historySuggestions"
            x: root.desktop ? 134 : 12
            y: root.desktop ? root.chromeHeight : root.height - PhoneChromeLogic.bottomReserve(true) - height - 4
            width: root.desktop ? root.width - 134 - 72 : root.width - 24
            items: shell.suggestions
            highlightedIndex: addressKeys.highlighted
            removeTooltip: root.l10n.t("delete", "Delete")
            // Empty, it must let the pointer through to the page.
            visible: opacity > 0
            enabled: items.length > 0
            opacity: items.length > 0 ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 150 } }
            onChoose: function (url) { shell.openHistorySuggestion(url) }
            onRemove: function (id) { shell.removeHistoryEntry(id) }
        }
    }

    // Up, Down, Enter, Alt+Enter and Esc in the address field of the layout shown.
    AddressFieldKeys {
        id: addressKeys
        target: root.addressField
        suggestions: shell.suggestions
        onOpenRequested: function (address, newTab) {
            if (newTab)
                shell.openInNewTab(address)
            else
                shell.openHistorySuggestion(address)
        }
        onCloseSuggestionsRequested: shell.dismissSuggestions()
        onRestoreAddressRequested: {
            shell.restoreAddress()
            root.focusAddress()
        }
    }

    Loader {
        id: rail
        visible: root.desktop && root.vertical
        anchors.top: chrome.bottom
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        active: root.chromeBuilt
        asynchronous: true
        sourceComponent: VerticalTabRail {
            objectName: "tabRail"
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
    }

    // Its height is known before it is built, so the page below it is laid out once.
    Loader {
        id: chrome
        visible: root.desktop
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: ChromeLogic.chromeHeight(!root.vertical)
        active: root.chromeBuilt
        asynchronous: true
        onLoaded: item.addressText = shell.addressText
        sourceComponent: DesktopChrome {
            objectName: "desktopChrome"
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
            backTooltip: root.l10n.t("goBack", "Back")
            forwardTooltip: root.l10n.t("goForward", "Forward")
            stopTooltip: root.l10n.t("stopLoading", "Stop loading")
            quickImagesTooltip: root.l10n.t("listImages")
            downloadsTooltip: root.l10n.t("downloads")
            menuTooltip: root.l10n.t("menu")
            shieldShown: !shell.showHome && Providers.adBlockEnabledProvider.state
            blockedCount: shell.pageHost ? shell.pageHost.adShield.blockedCount : 0
            shieldTooltip: root.l10n.t("siteShield", "Ad blocking on this site")
            isHome: shell.showHome
            notSecure: shell.pageHost !== null && shell.pageHost.certificates.notSecure
            pageTitle: shell.activeTabTitle
            privateWindow: shell.privateWindow
            privateLabel: root.l10n.t("privateWindow")
            onAddressTextChanged: shell.addressText = addressText
            onAddressFocusedChanged: root.handleAddressFocusChange(addressFocused, visible)
            onSubmitted: function (text) { shell.submitAddress(text) }
            onSelectTab: function (tabId) { shell.selectTab(tabId) }
            onCloseTab: function (tabId) { shell.closeTab(tabId) }
            onNewTab: root.openNewTab()
            onBack: shell.back()
            onForward: shell.forward()
            onReloadOrStop: shell.reloadOrStop()
            onMenu: root.overlay().toggleMenu()
            onQuickImages: root.overlay().toggleQuickImages()
            onDownloads: root.overlay().openDownloads()
            onShield: function (button) { root.overlay().openSiteShield(button) }
        }
    }

    Loader {
        id: phoneBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        z: 20
        active: !root.desktop
        visible: root.phoneBarShown
        onLoaded: item.addressText = shell.addressText
        sourceComponent: PhoneSlimBar {
            objectName: "phoneBar"
            isHome: shell.showHome
            notSecure: shell.pageHost !== null && shell.pageHost.certificates.notSecure
            badgeText: TabsSheetLogic.badgeText(shell.tabCount)
            imagesLabel: root.l10n.t("listImages")
            newTabLabel: root.l10n.t("newTab", "New tab")
            tabsLabel: root.l10n.t("tabs", "Tabs")
            menuLabel: root.l10n.t("menu", "Menu")
            hintText: root.l10n.t("searchHint")
            clearTooltip: root.l10n.t("clearAddress")
            reloadTooltip: root.l10n.t("reloadPage")
            pageTitle: shell.showHome ? "" : shell.activeTabTitle
            progress: shell.pageProgress
            loading: shell.pageLoading
            privateWindow: shell.privateWindow
            privateLabel: root.l10n.t("privateWindow")
            onAddressTextChanged: shell.addressText = addressText
            onAddressFocusedChanged: root.handleAddressFocusChange(addressFocused, phoneBar.visible)
            onSubmitted: function (text) { shell.submitAddress(text) }
            onReload: shell.reloadOrStop()
            onPageImages: root.overlay().openMediaPicker(true)
            onNewTab: root.openNewTab()
            onTabsSheet: root.overlay().openTabsSheet()
            onMenu: root.overlay().toggleMenu()
        }
    }

    Loader {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4
        z: 20
        active: !root.desktop
        visible: !shell.showHome && !root.phoneBarShown
        sourceComponent: PeekTab {
            objectName: "peekTab"
            label: root.l10n.t("showToolbar", "Show toolbar")
            onClicked: shell.revealBottomChrome()
        }
    }

    // The page's sign-in questions may come with its first load, before the overlays are set up.
    Connections {
        target: root.pageView ? root.pageView.host.credentials : null
        function onCredentialSaveOffered(offerId, origin, host, username) {
            root.overlay().offerCredentialSave(root.pageView.host.credentials, offerId, host, username)
        }
        function onCredentialChoiceRequested(requestId, usernames, origin) {
            root.overlay().requestCredentialChoice(root.pageView.host.credentials, requestId, usernames, origin)
        }
        function onCredentialVaultLocked() {
            AppToast.hint(root, root.l10n.t("vaultLocked", "Unlock Passwords in Settings to save this login."))
        }
    }
    Connections {
        target: Providers.credentialVaultProvider
        function onErrorReported(message) { if (!overlays.item || !overlays.item.passwordsOpen) AppToast.error(root, message) } // qmllint disable type
    }

    // The menu, the screens and the dialogs (see ShellOverlays), loaded asynchronously once the
    // chrome is complete and the first page has loaded, or at once by overlay().
    function overlay() {
        if (!overlays.item) {
            overlays.asynchronous = false
            overlays.load()
        }
        return overlays.item
    }
    readonly property bool overlaysWanted: root.chromeComplete && !shell.pageLoading
    onOverlaysWantedChanged: if (overlaysWanted) overlays.load()
    Loader {
        id: overlays
        function load() {
            if (source.toString() === "") // qmllint disable type
                setSource(Qt.resolvedUrl("ShellOverlays.qml"), {browser: root, shell: shell})
        }
        anchors.fill: parent
        z: 40
        asynchronous: true
    }

    Shortcut { sequences: ["Ctrl+L", "F6"]; onActivated: root.focusAddress() }
    Shortcut { sequence: "Ctrl+T"; onActivated: root.openNewTab() }
    Shortcut { sequence: "Ctrl+J"; onActivated: root.overlay().openDownloads() }
    Shortcut { sequence: "Ctrl+H"; onActivated: root.overlay().openHistory() }
    Shortcut { sequence: "Ctrl+Shift+P"; onActivated: root.overlay().openPasswords() }
    Shortcut { sequence: "Ctrl+Shift+A"; onActivated: root.overlay().openTabsSheet() }
    Shortcut { sequence: "Ctrl+,"; onActivated: root.overlay().toggleSettings() }
    Shortcut { sequence: "Ctrl+U"; onActivated: root.overlay().openDeveloperPanel(0) }
    Shortcut { sequence: "F12"; onActivated: root.overlay().openDeveloperPanel(1) }
    Shortcut { sequence: "Ctrl+Shift+I"; onActivated: root.overlay().openInspector() }
    Shortcut { sequence: "Ctrl+W"; onActivated: shell.closeActiveTab() }
    Shortcut { sequence: "Ctrl+Shift+T"; onActivated: shell.reopenClosedTab() }
    Shortcut { sequence: "Ctrl+Shift+N"; onActivated: shell.openPrivateWindow() }
    Shortcut { sequence: "Ctrl+F"; onActivated: root.overlay().openFind() }
    Shortcut { sequence: "Ctrl+P"; onActivated: root.overlay().savePdf() }
    // Zoom belongs to the page: on the home panel the keys do nothing.
    Shortcut { sequences: ["Ctrl++", "Ctrl+="]; enabled: root.pageView !== null; onActivated: shell.pageHost.zoom.zoomIn() }
    Shortcut { sequence: "Ctrl+-"; enabled: root.pageView !== null; onActivated: shell.pageHost.zoom.zoomOut() }
    Shortcut { sequence: "Ctrl+0"; enabled: root.pageView !== null; onActivated: shell.pageHost.zoom.reset() }
    Shortcut { sequences: ["F3", "Ctrl+G"]; onActivated: root.overlay().findAgain(false) }
    Shortcut { sequences: ["Shift+F3", "Ctrl+Shift+G"]; onActivated: root.overlay().findAgain(true) }
    Shortcut { sequence: "Ctrl+Tab"; onActivated: shell.selectNextTab(1) }
    // One sequence only: Qt matches Backtab (as X delivers Shift+Tab) to it, and a second
    // sequence that also matched would make the key ambiguous, so that it did nothing.
    Shortcut { sequence: "Ctrl+Shift+Tab"; onActivated: shell.selectNextTab(-1) }
    Shortcut { sequence: "Alt+Left"; onActivated: shell.back() }
    Shortcut { sequence: "Alt+Right"; onActivated: shell.forward() }
    Shortcut { sequences: ["F5", "Ctrl+R"]; onActivated: shell.reloadOrStop() }
    // Taken only when there is something to close or stop: otherwise Esc stays with the popup or
    // the page that has the keyboard.
    Shortcut {
        sequence: "Esc"
        enabled: root.pageFullScreen || shell.pageLoading || (overlays.item !== null && overlays.item.anythingOpen) // qmllint disable type
        onActivated: {
            if (root.pageFullScreen) {
                shell.pageHost.fullScreen.exit()
                return
            }
            if (overlays.item && overlays.item.closeTopmost()) // qmllint disable type
                return
            if (shell.pageLoading)
                shell.reloadOrStop()
        }
    }
    Shortcut { sequences: ["Alt+F", "Alt+E"]; onActivated: root.overlay().toggleMenu() }
    // Ends the page's full screen, or else puts the window on the whole screen or back.
    Shortcut {
        sequence: "F11"
        onActivated: root.pageFullScreen ? shell.pageHost.fullScreen.exit() : windowFullScreen.toggle()
    }

    // Back after being minimised or hidden: tabs left idle meanwhile fall asleep.
    property bool windowWasAway: false
    Connections {
        target: root.Window.window
        function onVisibilityChanged(visibility) {
            if (visibility === Window.Minimized || visibility === Window.Hidden)
                root.windowWasAway = true
        }
        function onActiveChanged() {
            if (root.Window.window.active && root.windowWasAway) {
                root.windowWasAway = false
                shell.resumed()
            }
        }
    }
    Shortcut { sequence: "Ctrl+Shift+,"; onActivated: if (root.vertical) shell.toggleVerticalTabsPinned() }
}

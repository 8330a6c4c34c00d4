import QtQuick
import QtQuick.Window
import Brindle
import Brindle.Core

// The home screen of the browser: the page area (home panel or the page host of the active
// tab) with, from 640 logical pixels up, the desktop chrome and the vertical tab rail, and below
// that the phone layout's status strip, home board and bottom bar; then the menu, the screens,
// the dialogs and the toasts. Crossing 640 pixels switches the layout live around the same page
// host. State and decisions live in ShellController; this file places things and forwards actions.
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
    // The address field of the layout shown.
    readonly property var addressField: desktop ? chrome.item : phoneBar.item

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
        Qt.callLater(function () {
            root.retainAddressFocus()
            root.addressHandOverPending = false
        })
    }

    // The keyboard goes to the page (or, on the home panel, nowhere in particular).
    function leaveAddressField() {
        root.addressHandOverPending = false
        if (chrome.item)
            chrome.item.clearAddressFocus()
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
        pageHost: root.pageView ? root.pageView.host : null

        onBackRequested: if (root.pageView) root.pageView.goBack()
        onForwardRequested: if (root.pageView) root.pageView.goForward()
        onReloadRequested: if (root.pageView) root.pageView.reload()
        onStopRequested: if (root.pageView) root.pageView.stop()
        onFocusAddressRequested: function (focus) {
            if (focus)
                root.focusAddress()
            else
                root.leaveAddressField()
        }
        onAddressTextChanged: {
            if (chrome.item && chrome.item.addressText !== addressText)
                chrome.item.addressText = addressText
            if (phoneBar.item && phoneBar.item.addressText !== addressText)
                phoneBar.item.addressText = addressText
        }
        onRevealChromeRequested: if (root.pageView) root.pageView.host.revealChrome()
        onErrorReported: function (message) { AppToast.error(root, message) }
    }

    // The start-up page is asked for before the chrome exists. The web engine runs its side of
    // the navigation on this thread between turns of the event loop, so the chrome (the backdrop,
    // the toolbar, the tab rail and the suggestions) is begun on the turn after the page view has
    // begun its load and is built asynchronously, in slices with pauses between them (see
    // SlicedIncubationController): built in one go, it would hold the page's request back until
    // it was done. The window is shown once the chrome is complete (see Main.qml), so no frame
    // shows it half built.
    property bool chromeBuilt: false
    // A part that failed to build does not keep the window hidden for ever; its error is logged.
    readonly property bool chromeComplete: [backdrop, chrome, rail, suggestions].every(
                                               part => part.status === Loader.Ready || part.status === Loader.Error)
    Component.onCompleted: {
        shell.start()
        Qt.callLater(function () { root.chromeBuilt = true })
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
    onDesktopChanged: if (shell.addressFocused) Qt.callLater(root.focusAddress)

    function handleAddressFocusChange(focused, fieldShown) {
        if (!focused && !fieldShown && shell.addressFocused)
            return
        const gained = focused && !shell.addressFocused
        shell.addressFocused = focused
        // The page's focused field would take the keyboard focus straight back.
        if (gained && root.pageView) {
            root.addressTextAtFocus = shell.addressText
            root.addressHandOverPending = true
            root.pageView.host.clearFocus()
        }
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
        color: PhoneChromeLogic.statusColor(shell.showHome, shell.topColor, root.theme.isDark)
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
            favorites: Providers.favoritesProvider.model
            history: Providers.historyProvider.model
            onOpenSettings: root.toggleSettings()
            onOpenFavorite: function (url) { shell.go(url) }
            onAddFavorite: root.askFavorite("")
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
                favorites: Providers.favoritesProvider.model
                history: Providers.historyProvider.model
                recentCollapsed: Providers.recentCollapsedProvider.state
                onFocusAddress: root.focusAddress()
                onOpenFavorite: function (url) { shell.go(url) }
                onRemoveFavorite: function (favoriteId) { shell.removeFavorite(favoriteId) }
                onAddFavorite: root.askFavorite("")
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
            anchors.leftMargin: root.desktop && root.vertical && !root.pinned && rail.item && rail.item.hoverExpanded ? ChromeLogic.railWidth(true) - ChromeLogic.railWidth(false) : 0
            anchors.rightMargin: root.desktop ? root.overlayWidth : 0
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
                    phoneLayout: !root.desktop
                    showLoadBar: !root.desktop && !root.phoneBarShown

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
                        function onChromeVisibilityChanged(visible) { if (!root.desktop) shell.pageChromeVisibility(visible) }
                        function onTopEdgeColor(colour) { if (!root.desktop) shell.pageTopEdgeColor(colour) }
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

    Loader {
        id: suggestions
        z: 10
        active: root.chromeBuilt
        asynchronous: true
        sourceComponent: HistorySuggestions {
            objectName: "historySuggestions"
            x: root.desktop ? 134 : 12
            y: root.desktop ? root.chromeHeight : root.height - PhoneChromeLogic.bottomReserve(true) - height - 4
            width: root.desktop ? root.width - 134 - 72 : root.width - 24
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
            isHome: shell.showHome
            pageTitle: shell.activeTabTitle
            onAddressTextChanged: shell.addressText = addressText
            onAddressFocusedChanged: root.handleAddressFocusChange(addressFocused, visible)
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
            onAddressTextChanged: shell.addressText = addressText
            onAddressFocusedChanged: root.handleAddressFocusChange(addressFocused, phoneBar.visible)
            onSubmitted: function (text) { shell.submitAddress(text) }
            onReload: shell.reloadOrStop()
            onPageImages: root.openMediaPicker(true)
            onNewTab: root.openNewTab()
            onTabsSheet: root.openTabsSheet()
            onMenu: root.toggleMenu()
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

    // The menu and the dialogs are built on first use: the first frame needs none of them. The
    // desktop has the menu card at the top right, the phone a sheet from the bottom.
    readonly property bool menuOpen: (menuLoader.item && menuLoader.item.isOpen) || (menuSheet.item && menuSheet.item.isOpen)

    function toggleMenu() {
        if (root.menuOpen) {
            if (menuLoader.item)
                menuLoader.item.close()
            if (menuSheet.item)
                menuSheet.item.close()
            return
        }
        const menu = root.desktop ? menuLoader : menuSheet
        menu.active = true
        menu.item.open()
    }

    // The tabs sheet shows the page as it was just now, so its picture is taken first.
    function openTabsSheet() {
        if (root.menuOpen)
            root.toggleMenu()
        root.captureActiveTabPreview(function () { root.dialog(tabsSheet).open() })
    }

    function openHistory() {
        if (root.menuOpen)
            root.toggleMenu()
        root.openPage(historyScreen)
    }

    function openPasswords() {
        if (root.menuOpen)
            root.toggleMenu()
        root.openPage(passwordsScreen)
    }

    Loader {
        id: passwordsScreen
        anchors.fill: parent
        z: 60
        active: false
        sourceComponent: PasswordsScreen {
            objectName: "passwordsScreen"
            vault: Providers.credentialVaultProvider
            onCloseRequested: {
                passwordsScreen.active = false
                root.forceActiveFocus()
            }
        }
    }

    // The sign-in questions of the page on screen; each answer goes back to the host that asked.
    // ask() first: it answers a question still open, with the ids it was asked under.
    Loader {
        id: savePasswordDialog
        property var host: null
        property int offerId: 0
        active: false
        sourceComponent: SavePasswordDialog {
            objectName: "savePasswordDialog"
            onAnswered: function (save) {
                if (savePasswordDialog.host)
                    savePasswordDialog.host.answerCredentialSave(savePasswordDialog.offerId, save)
            }
        }
    }

    Loader {
        id: chooseLoginSheet
        property var host: null
        property int requestId: 0
        anchors.fill: parent
        z: 70
        active: false
        sourceComponent: ChooseLoginSheet {
            objectName: "chooseLoginSheet"
            onAnswered: function (index) {
                if (chooseLoginSheet.host)
                    chooseLoginSheet.host.answerCredentialChoice(chooseLoginSheet.requestId, index)
            }
        }
    }

    Connections {
        target: root.pageView ? root.pageView.host : null
        function onCredentialSaveOffered(offerId, origin, host, username) {
            const asking = root.pageView.host
            root.dialog(savePasswordDialog).ask(host, username)
            savePasswordDialog.host = asking
            savePasswordDialog.offerId = offerId
        }
        function onCredentialChoiceRequested(requestId, usernames, origin) {
            const asking = root.pageView.host
            const sheet = root.dialog(chooseLoginSheet)
            sheet.origin = origin
            sheet.ask(usernames)
            chooseLoginSheet.host = asking
            chooseLoginSheet.requestId = requestId
        }
        function onCredentialVaultLocked() {
            AppToast.hint(root, root.l10n.t("vaultLocked", "Unlock Passwords in Settings to save this login."))
        }
    }
    Connections {
        target: Providers.credentialVaultProvider
        function onFailed(message) { if (!passwordsScreen.active) AppToast.error(root, message) }
    }

    Loader {
        id: historyScreen
        anchors.fill: parent
        z: 60
        active: false
        sourceComponent: HistoryScreen {
            objectName: "historyScreen"
            onCloseRequested: {
                historyScreen.active = false
                root.forceActiveFocus()
            }
            onOpenRequested: function (url) {
                shell.go(url)
                historyScreen.active = false
                root.forceActiveFocus()
            }
        }
    }

    Loader {
        id: tabsSheet
        anchors.fill: parent
        z: 70
        active: false
        sourceComponent: TabsSheetPopup {
            objectName: "tabsSheetPopup"
            tabs: Providers.tabsProvider.model
            activeId: shell.activeTabId
            onChooseTab: function (id) {
                const choose = function () {
                    shell.selectTab(id)
                    tabsSheet.item.close()
                }
                if (id === shell.activeTabId)
                    choose()
                else
                    root.captureActiveTabPreview(choose)
            }
            onCloseTab: function (id) { shell.closeTab(id) }
            onNewTab: {
                root.openNewTab()
                tabsSheet.item.close()
            }
            onCloseAllConfirmed: {
                if (!tabsSheet.item.visible)
                    return
                shell.closeAllTabs()
                tabsSheet.item.close()
            }
        }
    }

    function runMenuAction(action) {
        switch (action) {
        case "home": shell.goHome(); break
        case "reload": shell.reloadOrStop(); break
        case "addFavorite": root.askFavorite(shell.addressText); break
        case "downloads": root.openDownloads(); break
        case "images": root.openMediaPicker(true); break
        case "videos": root.openMediaPicker(false); break
        case "pageSource": root.openDeveloperPanel(0); break
        case "developerTools": root.openDeveloperPanel(1); break
        case "history": root.openHistory(); break
        case "tabs": root.openTabsSheet(); break
        case "settings": root.toggleSettings(); break
        }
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

    // The settings float at the top right below the chrome on the desktop, where the page makes
    // room beside them, and are a full page on the phone. A window that crosses 640 pixels while
    // they are open keeps them open in the other layout's form, as the user left them.
    property bool settingsOpen: false

    function toggleSettings() {
        if (root.menuOpen)
            root.toggleMenu()
        root.settingsOpen = !root.settingsOpen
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
        active: root.settingsOpen && root.desktop
        sourceComponent: DesktopSettingsPanel {
            objectName: "settingsPanel"
            onCloseRequested: root.toggleSettings()
            onBlockListRequested: root.openPage(blockListPage)
            onLanguagesRequested: root.openPage(languagesPage)
            onUpdatesRequested: root.openPage(updatePage)
            onPasswordsRequested: root.openPasswords()
        }
    }

    // Under the pages it opens, which come back to it.
    Loader {
        id: phoneSettings
        anchors.fill: parent
        z: 50
        active: root.settingsOpen && !root.desktop
        onLoaded: item.forceActiveFocus()
        sourceComponent: SettingsScreen {
            objectName: "settingsScreen"
            onCloseRequested: {
                root.toggleSettings()
                root.forceActiveFocus()
            }
            onBlockListRequested: root.openPage(blockListPage)
            onLanguagesRequested: root.openPage(languagesPage)
            onUpdatesRequested: root.openPage(updatePage)
            onPasswordsRequested: root.openPasswords()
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
            onActionTriggered: function (action) { root.runMenuAction(action) }
        }
    }

    Loader {
        id: menuSheet
        anchors.fill: parent
        z: 70
        active: false
        sourceComponent: BottomSheet {
            id: sheet
            objectName: "menuSheet"
            onVisibleChanged: if (!visible && activeFocus) root.forceActiveFocus()
            BrowserMenuSheet {
                width: parent.width
                hasPage: !shell.showHome
                onActionTriggered: function (action) {
                    sheet.close()
                    root.runMenuAction(action)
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

    Shortcut { sequences: ["Ctrl+L", "F6"]; onActivated: root.focusAddress() }
    Shortcut { sequence: "Ctrl+T"; onActivated: root.openNewTab() }
    Shortcut { sequence: "Ctrl+J"; onActivated: root.openDownloads() }
    Shortcut { sequence: "Ctrl+H"; onActivated: root.openHistory() }
    Shortcut { sequence: "Ctrl+Shift+P"; onActivated: root.openPasswords() }
    Shortcut { sequence: "Ctrl+Shift+A"; onActivated: root.openTabsSheet() }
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
            else if (historyScreen.active)
                historyScreen.item.closeRequested()
            else if (passwordsScreen.active)
                passwordsScreen.item.closeRequested()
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

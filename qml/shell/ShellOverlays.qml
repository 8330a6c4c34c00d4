import QtQuick
import QtQuick.Window
import Brindle

// What opens over the browser: the menu, the screens, the settings, the sheets and the dialogs.
// The browser shell loads this once its first page has loaded, or at once the first time one of
// them is asked for: a start then neither compiles them nor sets up the controls they are made of.
//   browser: the shell (its layout, page view and focus).   shell: its controller.
Item {
    id: root

    required property BrowserShell browser
    required property ShellController shell

    // How Esc closes what lies on top, topmost first; null when nothing is open. Read in a binding,
    // it follows every screen it looks at.
    function topmostCloser() {
        if (root.menuOpen)
            return root.toggleMenu
        for (const page of [blockListPage, filterListsPage, sitePermissionsPage, languagesPage, updatePage, historyScreen, passwordsScreen, downloadsScreen,
                            developerPanel]) {
            if (page.active)
                return () => page.item.closeRequested()
        }
        if (mediaPicker.active)
            return mediaPicker.close
        if (quickImages.open)
            return () => { quickImages.open = false }
        if (root.settingsOpen)
            return root.toggleSettings
        if (findBar.active)
            return findBar.item.close
        return null
    }

    readonly property bool anythingOpen: topmostCloser() !== null
    readonly property string pageAddress: root.shell.pageHost ? root.shell.pageHost.navigation.address : ""
    readonly property string pageSite: Providers.filterListsProvider.siteOf(root.pageAddress)
    readonly property bool siteAdsAllowed: Providers.filterListsProvider.allowedSites.indexOf(root.pageSite) >= 0 // qmllint disable type
    readonly property int pageBlockedCount: root.shell.pageHost ? root.shell.pageHost.adShield.blockedCount : 0

    // The site shield's switch: ads blocked on the page's site, or allowed there.
    function setSiteAdsBlocked(blocked) {
        Providers.filterListsProvider.setAllowedOnSite(root.pageAddress, !blocked)
    }

    function openSiteShield(button) {
        siteShield.active = true
        siteShield.item.openUnder(button) // qmllint disable type
    }

    function openFilterLists() {
        if (root.menuOpen)
            root.toggleMenu()
        root.openPage(filterListsPage)
    }

    // Closes what lies on top, as Esc does; false when nothing was open.
    function closeTopmost() {
        const close = root.topmostCloser()
        if (!close)
            return false
        close()
        return true
    }

    // Room the page leaves on the right for the open menu, settings or quick image panel.
    readonly property real overlayWidth: Math.max(quickImages.pageRoom,
                                                  root.menuOpen ? 274 : root.settingsOpen ? settingsPanel.width + 10 : 0)
    readonly property bool passwordsOpen: passwordsScreen.active

    // The page's questions; each answer goes back to the host that asked.
    function askPopup(address, host) { root.dialog(popupDialog).askFor(address, host) }
    function askExternalApp(appUri) { root.dialog(externalDialog).askFor(appUri) }

    // ask() first: it answers a question still open, with the ids it was asked under.
    function offerCredentialSave(asking, offerId, host, username) {
        root.dialog(savePasswordDialog).ask(host, username)
        savePasswordDialog.host = asking
        savePasswordDialog.offerId = offerId
    }
    function requestCredentialChoice(asking, requestId, usernames, origin) {
        const sheet = root.dialog(chooseLoginSheet)
        sheet.origin = origin
        sheet.ask(usernames)
        chooseLoginSheet.host = asking
        chooseLoginSheet.requestId = requestId
    }

    // Each is built on first use. The desktop has the menu card at the top right, the phone a sheet
    // from the bottom.
    readonly property bool menuOpen: (menuLoader.item && menuLoader.item.isOpen) || (menuSheet.item && menuSheet.item.isOpen) // qmllint disable type

    function toggleMenu() {
        if (root.menuOpen) {
            if (menuLoader.item)
                menuLoader.item.close() // qmllint disable type
            if (menuSheet.item)
                menuSheet.item.close()
            return
        }
        const menu = root.browser.desktop ? menuLoader : menuSheet
        menu.active = true
        menu.item.open()
    }

    // The tabs sheet shows the page as it was just now, so its picture is taken first.
    function openTabsSheet() {
        if (root.menuOpen)
            root.toggleMenu()
        root.browser.captureActiveTabPreview(function () { root.dialog(tabsSheet).open() })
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
                root.browser.forceActiveFocus()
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

    Loader {
        id: historyScreen
        anchors.fill: parent
        z: 60
        active: false
        sourceComponent: HistoryScreen {
            objectName: "historyScreen"
            onCloseRequested: {
                historyScreen.active = false
                root.browser.forceActiveFocus()
            }
            onOpenRequested: function (url) {
                root.shell.go(url)
                historyScreen.active = false
                root.browser.forceActiveFocus()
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
            activeId: root.shell.activeTabId
            onChooseTab: function (id) {
                const choose = function () {
                    root.shell.selectTab(id)
                    tabsSheet.item.close()
                }
                if (id === root.shell.activeTabId)
                    choose()
                else
                    root.browser.captureActiveTabPreview(choose)
            }
            onCloseTab: function (id) { root.shell.closeTab(id) }
            onNewTab: {
                root.browser.openNewTab()
                tabsSheet.item.close()
            }
            onCloseAllConfirmed: {
                if (!tabsSheet.item.visible)
                    return
                root.shell.closeAllTabs()
                tabsSheet.item.close()
            }
        }
    }

    function runMenuAction(action) {
        switch (action) {
        case "home": root.shell.goHome(); break
        case "reload": root.shell.reloadOrStop(); break
        case "addFavorite": root.askFavorite(root.shell.addressText); break
        case "siteAds": Providers.filterListsProvider.setAllowedOnSite(root.pageAddress, !root.siteAdsAllowed); break
        case "downloads": root.openDownloads(); break
        case "images": root.openMediaPicker(true); break
        case "videos": root.openMediaPicker(false); break
        case "pageSource": root.openDeveloperPanel(0); break
        case "developerTools": root.openDeveloperPanel(1); break
        case "history": root.openHistory(); break
        case "tabs": root.openTabsSheet(); break
        case "settings": root.toggleSettings(); break
        case "find": root.openFind(); break
        case "savePdf": root.savePdf(); break
        case "reopenTab": shell.reopenClosedTab(); break
        case "privateWindow": root.shell.openPrivateWindow(); break
        }
    }

    // Find in page works on the page of the active tab, as the developer panel does.
    function openFind() {
        if (root.menuOpen)
            root.toggleMenu()
        if (shell.showHome || !shell.hasActiveTab || !browser.pageView) {
            AppToast.info(root, browser.l10n.t("openPageFirst"))
            return
        }
        shell.pageHost.find.show()
    }

    // F3 and Shift+F3: the next or previous match, opening the bar first when it is closed.
    function findAgain(backward) {
        const find = shell.pageHost.find
        if (!find.open || find.query === "") {
            root.openFind()
            return
        }
        if (backward)
            find.findPrevious()
        else
            find.findNext()
    }

    // Save as PDF (also the page's own window.print()): the user chooses the file, offered in the
    // documents folder under the page's title; a toast tells when it is written.
    function savePdf() {
        if (root.menuOpen)
            root.toggleMenu()
        if (shell.showHome || !shell.hasActiveTab || !browser.pageView) {
            AppToast.info(root, browser.l10n.t("openPageFirst"))
            return
        }
        pdfChooser.folder = shell.pageHost.print.pdfFolder()
        pdfChooser.suggestedFile = shell.pageHost.print.suggestedPdfFile()
        pdfChooser.open()
    }

    OpenFileChooser {
        id: pdfChooser
        objectName: "pdfChooser"
        saving: true
        title: browser.l10n.t("saveAsPdf", "Save as PDF")
        nameFilters: [browser.l10n.t("pdfFiles", "PDF files") + " (*.pdf)"]
        onChosen: function (file) { shell.pageHost.print.saveAsPdf(file) }
    }

    Connections {
        target: shell.pageHost.print
        function onPdfSaved(path, name) {
            AppToast.withAction(root, browser.l10n.t("pdfSaved", "Saved %1").arg(name),
                                browser.l10n.t("showInFolder", "Show"),
                                function () { DownloadsLogic.openContainingFolder(path) })
        }
        function onPdfFailed(path) { AppToast.error(root, browser.l10n.t("pdfFailed", "The PDF could not be written")) }
        function onPrintRequested() { root.savePdf() }
    }

    FindBarLayer {
        id: findBar
        browser: root.browser
        find: shell.pageHost.find
        z: 45
    }

    ZoomIndicatorLayer {
        browser: root.browser
        zoom: shell.pageHost.zoom
        findBar: findBar.item ? findBar.item.bar : null // qmllint disable type
        z: 45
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
        if (root.shell.showHome || !root.shell.hasActiveTab || !root.browser.pageView) {
            AppToast.info(root, root.browser.l10n.t("openPageFirst"))
            return
        }
        developerPanel.initialTab = initialTab
        developerPanel.tabId = root.shell.activeTabId // qmllint disable type
        developerPanel.active = false
        root.openPage(developerPanel)
    }

    // The media screens work on the page of the active tab. True, with a brief message, when
    // there is none to search.
    function refusedMedia() {
        const hasPage = root.shell.hasActiveTab && root.browser.pageView !== null
        if (PanelRules.mediaScreenRefusal(root.shell.showHome, hasPage) === "")
            return false
        AppToast.info(root, root.browser.l10n.t(PanelRules.mediaScreenRefusal(root.shell.showHome, hasPage)))
        return true
    }

    function openMediaPicker(images) {
        if (root.menuOpen)
            root.toggleMenu()
        if (root.refusedMedia())
            return
        root.mediaScreensUsed = true
        mediaPicker.open(root.browser.pageView.host, images, root.shell.addressText)
    }

    function toggleQuickImages() {
        if (quickImages.open) {
            quickImages.open = false
            return
        }
        if (root.refusedMedia())
            return
        root.mediaScreensUsed = true
        quickImages.open = true
    }

    function openInspector() {
        if (!root.browser.pageView || !root.browser.pageView.webView) {
            AppToast.info(root, root.browser.l10n.t("openPageFirst"))
            return
        }
        inspector.active = true
        inspector.item.inspected = root.browser.pageView.webView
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
        // Closed while it had the keyboard, the panel hands it back rather than leave it nowhere.
        const handBack = root.settingsOpen && settingsPanel.activeFocus
        root.settingsOpen = !root.settingsOpen
        if (handBack && root.browser.pageView)
            root.browser.pageView.focusPage()
        else if (handBack)
            root.browser.forceActiveFocus()
    }

    Loader {
        id: settingsPanel
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.topMargin: root.browser.chromeHeight + 6
        anchors.rightMargin: 10
        anchors.bottomMargin: 10
        width: 400
        z: 40
        active: root.settingsOpen && root.browser.desktop
        // Opened from the keyboard, the keyboard goes with it: Tab walks its rows, not the page.
        onLoaded: item.forceActiveFocus() // qmllint disable type
        sourceComponent: DesktopSettingsPanel {
            objectName: "settingsPanel"
            onCloseRequested: root.toggleSettings()
            onBlockListRequested: root.openPage(blockListPage)
            onFilterListsRequested: root.openPage(filterListsPage)
            onSitePermissionsRequested: root.openPage(sitePermissionsPage)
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
        active: root.settingsOpen && !root.browser.desktop
        onLoaded: item.forceActiveFocus() // qmllint disable type
        sourceComponent: SettingsScreen {
            objectName: "settingsScreen"
            onCloseRequested: {
                root.toggleSettings()
                root.browser.forceActiveFocus()
            }
            onBlockListRequested: root.openPage(blockListPage)
            onFilterListsRequested: root.openPage(filterListsPage)
            onSitePermissionsRequested: root.openPage(sitePermissionsPage)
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
                root.browser.forceActiveFocus()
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
                root.browser.forceActiveFocus()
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
                root.browser.forceActiveFocus()
            }
        }
    }

    Loader {
        id: filterListsPage
        anchors.fill: parent
        z: 60
        active: false
        sourceComponent: FilterListsPage {
            objectName: "filterListsPage"
            onCloseRequested: {
                filterListsPage.active = false
                root.browser.forceActiveFocus()
            }
        }
    }

    Loader {
        id: siteShield
        anchors.fill: parent
        active: false
        sourceComponent: SiteShieldPanel {
            site: root.pageSite
            blockedCount: root.pageBlockedCount
            blocking: !root.siteAdsAllowed
            onBlockingToggled: blocking => root.setSiteAdsBlocked(blocking)
            onFilterListsRequested: {
                close()
                root.openFilterLists()
            }
        }
    }

    Loader {
        id: sitePermissionsPage
        anchors.fill: parent
        z: 60
        active: false
        sourceComponent: SitePermissionsPage {
            objectName: "sitePermissionsPage"
            onCloseRequested: {
                sitePermissionsPage.active = false
                root.browser.forceActiveFocus()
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
                root.browser.forceActiveFocus()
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
            host: root.browser.pageView ? root.browser.pageView.host : null
            tabId: developerPanel.tabId
            initialTab: developerPanel.initialTab
            onInspectRequested: root.openInspector()
            onCloseRequested: {
                developerPanel.active = false
                root.browser.forceActiveFocus()
            }
        }
    }

    MediaPickerLayer {
        id: mediaPicker
        z: 60
        onClosed: root.browser.forceActiveFocus()
    }

    QuickImagesLayer {
        id: quickImages
        browser: root.browser
        shell: root.shell
        z: 45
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
            topInset: root.browser.chromeHeight
        }
    }

    // The panel belongs to the tab it was opened for.
    Connections {
        target: root.shell
        enabled: developerPanel.active
        function onStateChanged() {
            if (root.shell.showHome || root.shell.activeTabId !== developerPanel.tabId) // qmllint disable type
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
                root.browser.Window.window.requestActivate()
            }
        }
    }
    // It follows the page shown: another tab's page, or none.
    Connections {
        target: root.browser
        function onPageViewChanged() {
            if (!root.browser.pageView || !root.browser.pageView.webView)
                inspector.active = false
            else if (inspector.item)
                inspector.item.inspected = root.browser.pageView.webView
        }
    }

    Loader {
        id: menuLoader
        anchors.fill: parent
        active: false
        sourceComponent: BrowserMenu {
            objectName: "browserMenu"
            topOffset: root.browser.chromeHeight + 6
            // The keyboard comes back to the window when the menu closes without opening anything.
            onVisibleChanged: if (!visible && activeFocus) root.browser.forceActiveFocus()
            hasPage: !root.shell.showHome
            siteAdsAllowed: root.siteAdsAllowed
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
            onVisibleChanged: if (!visible && activeFocus) root.browser.forceActiveFocus()
            // A short window scrolls the menu rather than hiding its last tiles.
            Flickable {
                id: menuScroll
                objectName: "menuSheetScroll"
                width: parent.width
                height: Math.min(menuContent.implicitHeight, sheet.contentRoom)
                contentHeight: menuContent.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                BrowserMenuSheet {
                    id: menuContent
                    width: menuScroll.width
                    hasPage: !root.shell.showHome
                    shieldShown: !root.shell.showHome && Providers.adBlockEnabledProvider.state
                    site: root.pageSite
                    blockedCount: root.pageBlockedCount
                    siteAdsBlocked: !root.siteAdsAllowed
                    onSiteAdsToggled: blocked => root.setSiteAdsBlocked(blocked)
                    onFilterListsRequested: {
                        sheet.close()
                        root.openFilterLists()
                    }
                    onActionTriggered: function (action) {
                        sheet.close()
                        root.runMenuAction(action)
                    }
                }
            }
        }
    }

    Loader {
        id: favoriteDialog
        active: false
        sourceComponent: FavoriteDialog {
            objectName: "favoriteDialog"
            onFavoriteReady: function (title, url) { root.shell.addFavorite(title, url) }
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
                pending = {address: address, host: host, page: root.browser.pageView ? root.browser.pageView.host.navigation : null}
            }
            // A page view that went meanwhile takes its questions with it.
            onAnswered: function (answer) {
                if (pending && pending.page && root.browser.pageView)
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
                pending = {uri: appUri, page: root.browser.pageView ? root.browser.pageView.host.navigation : null}
            }
            onAnswered: function (consent) {
                if (pending && pending.page && root.browser.pageView)
                    pending.page.answerExternalApp(pending.uri, consent)
                pending = null
            }
        }
    }
}

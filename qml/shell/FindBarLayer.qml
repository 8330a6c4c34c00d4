import QtQuick
import Brindle

// Where the find bar sits over the page: under the desktop chrome at the right, beside the menu
// or settings panel when one is open; in the phone layout a sheet just above the bottom bar.
// It is built while the page host's find is open, so it follows the active tab's page.
//   browser: the shell (its layout and page view).   find: the page host's PageFind.
//   item (read-only): the bar while it is built.
Loader {
    id: holder

    required property Item browser
    property var find: null

    anchors.fill: parent
    active: holder.find !== null && holder.find.open && holder.browser.pageView !== null

    sourceComponent: Item {
        readonly property alias bar: bar
        function close() { bar.close() }

        FindBar {
            id: bar
            objectName: "findBar"
            find: holder.find
            phone: !holder.browser.desktop
            x: phone ? 0 : parent.width - width - 12 - holder.browser.overlayWidth
            y: phone ? parent.height - height - PhoneChromeLogic.bottomReserve(holder.browser.phoneBarShown)
                     : holder.browser.chromeHeight + 8
            width: phone ? parent.width : Math.min(implicitWidth, parent.width - 24)
            placeholder: holder.browser.l10n.t("findInPage", "Find in page")
            matchesFormat: holder.browser.l10n.t("findMatches", "%1 of %2")
            noMatches: holder.browser.l10n.t("findNoMatches", "No matches")
            previousTooltip: holder.browser.l10n.t("findPrevious", "Previous match")
            nextTooltip: holder.browser.l10n.t("findNext", "Next match")
            matchCaseTooltip: holder.browser.l10n.t("matchCase", "Match case")
            closeTooltip: holder.browser.l10n.t("closeFind", "Close find bar")
            onClosed: if (holder.browser.pageView) holder.browser.pageView.focusPage()
        }
    }
}

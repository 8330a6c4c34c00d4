import QtQuick
import Brindle

// Where the zoom indicator sits while the page's zoom differs from 100 %: at the top right
// under the desktop chrome (below the find bar when that is open), or at the right just above
// the phone layout's bottom bar (and its find sheet).
//   browser: the shell.   zoom: the page host's PageZoom.   findBar: the find bar while open.
Loader {
    id: holder

    required property Item browser
    property var zoom: null
    property Item findBar: null

    anchors.fill: parent
    active: holder.zoom !== null && holder.zoom.custom && holder.browser.pageView !== null

    sourceComponent: Item {
        ZoomIndicator {
            objectName: "zoomIndicator"
            readonly property bool phone: !holder.browser.desktop
            readonly property real findRoom: holder.findBar ? holder.findBar.height + 8 : 0
            zoom: holder.zoom
            x: parent.width - width - 12 - (phone ? 0 : holder.browser.overlayWidth)
            y: phone ? parent.height - height - 8 - findRoom - PhoneChromeLogic.bottomReserve(holder.browser.phoneBarShown)
                     : holder.browser.chromeHeight + 8 + findRoom
            levelFormat: holder.browser.l10n.t("zoomLevel", "%1 %")
            resetLabel: holder.browser.l10n.t("resetZoom", "Reset")
            zoomOutTooltip: holder.browser.l10n.t("zoomOut", "Zoom out")
            zoomInTooltip: holder.browser.l10n.t("zoomIn", "Zoom in")
        }
    }
}

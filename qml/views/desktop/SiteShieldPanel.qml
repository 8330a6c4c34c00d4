import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Brindle

// The site shield's panel of the desktop layout: a small card under the shield button with the
// site, the count of requests blocked on the page, the per-site switch and the filter lists
// link. A click outside or Esc closes it.
//   site, blockedCount, blocking: as SiteShieldCard.   openUnder(button): opens below `button`.
//   signals blockingToggled(bool blocking), filterListsRequested().
Popup {
    id: panel

    property string site
    property int blockedCount: 0
    property bool blocking: true

    signal blockingToggled(bool blocking)
    signal filterListsRequested()

    readonly property var colors: Providers.themeProvider.desktop

    function openUnder(button) {
        const below = button.mapToItem(parent, button.width, button.height);
        x = Math.max(8, Math.min(below.x - width, parent.width - width - 8));
        y = below.y + 8;
        open();
    }

    objectName: "siteShieldPanel"
    parent: T.Overlay.overlay
    width: 300
    padding: 18
    modal: false
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    background: Item {
        PanelShadow {
            anchors.fill: parent
            radius: 18
            reach: 18
            offset: 6
            color: panel.colors.shadow
        }
        Rectangle {
            anchors.fill: parent
            radius: 18
            color: panel.colors.cardSurface
            border.width: 1
            border.color: panel.colors.hairline
        }
    }

    contentItem: SiteShieldCard {
        site: panel.site
        blockedCount: panel.blockedCount
        blocking: panel.blocking
        onBlockingToggled: blocking => panel.blockingToggled(blocking)
        onFilterListsRequested: panel.filterListsRequested()
    }
}

import QtQuick
import Brindle

// What the site shield shows: the site's name, how many requests the ad blocker refused on the
// page, the switch "Block ads on this site" and a link to the filter lists.
//   site: the site's name (outside text).   blockedCount: refused on the page.
//   blocking: ads are blocked on the site (the switch).
//   signals blockingToggled(bool blocking) with the new value, filterListsRequested().
Column {
    id: card

    property string site
    property int blockedCount: 0
    property bool blocking: true

    signal blockingToggled(bool blocking)
    signal filterListsRequested()

    readonly property var theme: Providers.themeProvider
    readonly property var colors: theme.desktop
    readonly property var l10n: Providers.l10nProvider.state

    spacing: 12

    Row {
        width: parent.width
        spacing: 12

        Rectangle {
            width: 36
            height: 36
            radius: 12
            color: Qt.rgba(card.colors.accent.r, card.colors.accent.g, card.colors.accent.b, 0.16)
            MaterialIcon {
                anchors.centerIn: parent
                name: card.blocking ? "shield" : "remove_moderator"
                size: 20
                color: card.colors.accent
            }
        }
        Column {
            width: parent.width - 48
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            PlainText {
                objectName: "siteShieldSite"
                width: parent.width
                text: card.site
                elide: Text.ElideMiddle
                maximumLineCount: 1
                color: card.theme.ink
                font: card.theme.ui(15, Font.DemiBold)
            }
            PlainText {
                objectName: "siteShieldCount"
                width: parent.width
                text: card.l10n.plural("adsBlockedCount", card.blockedCount, "%1 blocked", "%1 blocked")
                color: card.colors.muted
                font: card.theme.ui(12.5)
            }
        }
    }

    Item {
        objectName: "siteShieldSwitchRow"
        width: parent.width
        height: 40
        Accessible.role: Accessible.CheckBox
        Accessible.name: switchLabel.text
        Accessible.checkable: true
        Accessible.checked: card.blocking

        PlainText {
            id: switchLabel
            anchors.left: parent.left
            anchors.right: toggle.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            text: card.l10n.t("blockAdsOnSite", "Block ads on this site")
            wrapMode: Text.Wrap
            color: card.theme.ink
            font: card.theme.ui(13.5)
        }
        SwitchTrack {
            id: toggle
            objectName: "siteShieldSwitch"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            checked: card.blocking
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: card.blockingToggled(!card.blocking)
        }
    }

    PlainText {
        objectName: "siteShieldFilterLists"
        text: card.l10n.t("filterListsLink", "Filter lists settings")
        color: card.colors.accent
        font: card.theme.ui(13, Font.Medium)
        Accessible.role: Accessible.Link
        Accessible.name: text
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: card.filterListsRequested()
        }
    }
}

import QtQuick
import Brindle

// The sites whose pop-ups and navigations are refused: a summary, one card per site with
// Unblock, and "Clear all" after a confirmation. A full page over the browser; the back button
// or Escape closes it.
PageFrame {
    id: page

    readonly property var sites: Providers.blacklistProvider.model

    title: page.l10n.t("blacklist")
    barActions: TextButton {
        objectName: "clearBlockListButton"
        visible: page.sites.count > 0
        text: page.l10n.t("clearBlacklist")
        onClicked: confirmClear.ask()
    }

    SettingsActions {
        id: actions
        container: Providers
        onUnblocked: AppToast.success(page, page.l10n.t("siteUnblocked"))
        onBlockListCleared: AppToast.info(page, page.l10n.t("blacklistCleared"))
        onErrorReported: function (message) { AppToast.error(page, message) }
    }

    ConfirmDialog {
        id: confirmClear
        objectName: "clearBlockListDialog"
        title: page.l10n.t("clearBlacklist")
        text: page.l10n.t("clearBlacklistConfirm")
        cancelLabel: page.l10n.t("cancel")
        confirmLabel: page.l10n.t("delete")
        onAnswered: function (confirmed) { if (confirmed) actions.clearBlockList() }
    }

    PageColumn {
        id: content


        Rectangle {
            objectName: "blockListSummary"
            width: parent.width
            height: Units.summaryHeight
            radius: Units.pageCardRadius
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.alpha(Theme.accent, 0.16) }
                GradientStop { position: 1; color: Theme.alpha(Theme.accent, 0.04) }
            }
            Rectangle {
                id: shield
                anchors.left: parent.left
                anchors.leftMargin: Units.wideSpacing
                anchors.verticalCenter: parent.verticalCenter
                width: Units.tileSize
                height: Units.tileSize
                radius: Units.boxRadius
                color: Theme.alpha(Theme.accent, 0.18)
                MaterialIcon { anchors.centerIn: parent; name: "shield"; size: Units.largeIconSize; color: Theme.accent }
            }
            Column {
                anchors.left: shield.right
                anchors.leftMargin: Units.gutter
                anchors.right: parent.right
                anchors.rightMargin: Units.gutter
                anchors.verticalCenter: parent.verticalCenter
                spacing: Units.smallSpacing
                PlainText {
                    objectName: "blockListCount"
                    text: page.l10n.plural("blockedCount", page.sites.count)
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.pageTitleSize
                    font.weight: Theme.boldWeight
                    color: Theme.ink
                }
                PlainText {
                    width: parent.width
                    text: page.l10n.t("blockedSitesSubtitle")
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.bodySize
                    color: Theme.muted
                }
            }
        }

        Card {
            objectName: "blockListEmpty"
            visible: page.sites.count === 0
            width: parent.width
            height: 150
            Column {
                anchors.centerIn: parent
                spacing: Units.mediumSpacing
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Units.tileSize
                    height: Units.tileSize
                    radius: Units.boxRadius
                    color: Theme.safeTile
                    MaterialIcon { anchors.centerIn: parent; name: "verified_user"; size: Units.largeIconSize; color: Theme.safeTileGlyph }
                }
                PlainText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: page.l10n.t("noBlacklist")
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.headingSize
                    font.weight: Theme.boldWeight
                    color: Theme.ink
                }
                PlainText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    horizontalAlignment: Text.AlignHCenter
                    text: page.l10n.t("noBlacklistSubtitle")
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.bodySize
                    color: Theme.muted
                }
            }
        }

        Repeater {
            model: page.sites

            Card {
                id: card
                // The "id" role is read through the model: "id" cannot be a property name.
                required property var model
                required property string host
                required property string pattern
                objectName: "blockedSiteCard"
                width: content.width
                height: 68
                radius: Units.cardRadius

                Rectangle {
                    id: blockTile
                    anchors.left: parent.left
                    anchors.leftMargin: Units.itemSpacing
                    anchors.verticalCenter: parent.verticalCenter
                    width: Units.smallTileSize
                    height: Units.smallTileSize
                    radius: Units.mediumRadius
                    color: Theme.blockedTile
                    MaterialIcon { anchors.centerIn: parent; name: "block"; size: Units.mediumIconSize; color: Theme.blockedTileGlyph }
                }
                Column {
                    anchors.left: blockTile.right
                    anchors.leftMargin: Units.itemSpacing
                    anchors.right: unblock.left
                    anchors.rightMargin: Units.largeSpacing
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Units.tinySpacing
                    PlainText {
                        width: parent.width
                        text: card.host
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.labelSize
                        font.weight: Theme.strongWeight
                        color: Theme.ink
                    }
                    PlainText {
                        width: parent.width
                        visible: card.pattern !== ""
                        text: card.pattern
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.smallSize
                        color: Theme.muted
                    }
                }
                TextButton {
                    id: unblock
                    objectName: "unblockButton"
                    anchors.right: parent.right
                    anchors.rightMargin: Units.itemSpacing
                    anchors.verticalCenter: parent.verticalCenter
                    text: page.l10n.t("unblock")
                    onClicked: actions.unblockSite(card.model.id)
                }
            }
        }
    }
}

import QtQuick
import Brindle

// The sites whose pop-ups and navigations are refused: a summary, one card per site with
// Unblock, and "Clear all" after a confirmation. A full page over the browser; the back button
// or Escape closes it.
FullPage {
    id: page

    readonly property var sites: Providers.blacklistProvider.model

    title: page.l10n.t("blacklist")
    barActions: ThemedDialogButton {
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

    Flickable {
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 32, 720)
        contentHeight: content.implicitHeight + 24
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content
            width: parent.width
            spacing: 9

            Rectangle {
                objectName: "blockListSummary"
                width: parent.width
                height: 96
                radius: 20
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Qt.rgba(page.colors.accent.r, page.colors.accent.g, page.colors.accent.b, 0.16) }
                    GradientStop { position: 1; color: Qt.rgba(page.colors.accent.r, page.colors.accent.g, page.colors.accent.b, 0.04) }
                }
                Rectangle {
                    id: shield
                    anchors.left: parent.left
                    anchors.leftMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    width: 48
                    height: 48
                    radius: 14
                    color: Qt.rgba(page.colors.accent.r, page.colors.accent.g, page.colors.accent.b, 0.18)
                    MaterialIcon { anchors.centerIn: parent; name: "shield"; size: 26; color: page.colors.accent }
                }
                Column {
                    anchors.left: shield.right
                    anchors.leftMargin: 16
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    PlainText {
                        objectName: "blockListCount"
                        text: page.l10n.plural("blockedCount", page.sites.count)
                        font.family: page.face
                        font.pixelSize: 22
                        font.bold: true
                        color: page.colors.ink
                    }
                    PlainText {
                        width: parent.width
                        text: page.l10n.t("blockedSitesSubtitle")
                        elide: Text.ElideRight
                        font.family: page.face
                        font.pixelSize: 13
                        color: page.colors.muted
                    }
                }
            }

            Rectangle {
                objectName: "blockListEmpty"
                visible: page.sites.count === 0
                width: parent.width
                height: 150
                radius: 20
                color: page.colors.cardSurface
                Column {
                    anchors.centerIn: parent
                    spacing: 8
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 48
                        height: 48
                        radius: 14
                        color: "#CDEBDD"
                        MaterialIcon { anchors.centerIn: parent; name: "verified_user"; size: 26; color: "#2E7D5B" }
                    }
                    PlainText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: page.l10n.t("noBlacklist")
                        font.family: page.face
                        font.pixelSize: 16
                        font.bold: true
                        color: page.colors.ink
                    }
                    PlainText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        horizontalAlignment: Text.AlignHCenter
                        text: page.l10n.t("noBlacklistSubtitle")
                        font.family: page.face
                        font.pixelSize: 13
                        color: page.colors.muted
                    }
                }
            }

            Repeater {
                model: page.sites

                Rectangle {
                    id: card
                    // The "id" role is read through the model: "id" cannot be a property name.
                    required property var model
                    required property string host
                    required property string pattern
                    objectName: "blockedSiteCard"
                    width: content.width
                    height: 68
                    radius: 18
                    color: page.colors.cardSurface

                    Rectangle {
                        id: blockTile
                        anchors.left: parent.left
                        anchors.leftMargin: 14
                        anchors.verticalCenter: parent.verticalCenter
                        width: 40
                        height: 40
                        radius: 12
                        color: "#FBEAF2"
                        MaterialIcon { anchors.centerIn: parent; name: "block"; size: 22; color: "#B04A78" }
                    }
                    Column {
                        anchors.left: blockTile.right
                        anchors.leftMargin: 14
                        anchors.right: unblock.left
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        PlainText {
                            width: parent.width
                            text: card.host
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font.family: page.face
                            font.pixelSize: 14
                            font.weight: Font.DemiBold
                            color: page.colors.ink
                        }
                        PlainText {
                            width: parent.width
                            visible: card.pattern !== ""
                            text: card.pattern
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font.family: page.face
                            font.pixelSize: 12
                            color: page.colors.muted
                        }
                    }
                    ThemedDialogButton {
                        id: unblock
                        objectName: "unblockButton"
                        anchors.right: parent.right
                        anchors.rightMargin: 14
                        anchors.verticalCenter: parent.verticalCenter
                        text: page.l10n.t("unblock")
                        onClicked: actions.unblockSite(card.model.id)
                    }
                }
            }
        }
    }
}

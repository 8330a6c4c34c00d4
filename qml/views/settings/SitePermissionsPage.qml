import QtQuick
import Brindle

// The answers remembered for sites' requests: one card per site and feature with its host,
// what it asked for and whether it is allowed or blocked, a button that turns the answer round
// and "Remove", after which the site is asked again. A full page over the browser, opened from
// either settings layout.
FullPage {
    id: page

    readonly property var controller: Providers.sitePermissionsProvider
    readonly property var answers: controller.model

    title: page.l10n.t("sitePermissions", "Site permissions")

    Connections {
        target: page.controller
        function onErrorReported(message) { AppToast.error(page, message) }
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

            PlainText {
                width: parent.width
                text: page.l10n.t("sitePermissionsSubtitle", "What sites may use, as you answered when they asked")
                wrapMode: Text.WordWrap
                font.family: page.face
                font.pixelSize: 13
                color: page.colors.muted
            }

            Rectangle {
                objectName: "sitePermissionsEmpty"
                visible: page.answers.count === 0
                width: parent.width
                height: 120
                radius: 20
                color: page.colors.cardSurface
                Column {
                    anchors.centerIn: parent
                    width: parent.width - 40
                    spacing: 8
                    PlainText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: page.l10n.t("sitePermissionsEmpty", "No remembered permissions")
                        font.family: page.face
                        font.pixelSize: 16
                        font.bold: true
                        color: page.colors.ink
                    }
                    PlainText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: page.l10n.t("sitePermissionsEmptySubtitle", "Answers you ask to remember when a site asks appear here")
                        font.family: page.face
                        font.pixelSize: 13
                        color: page.colors.muted
                    }
                }
            }

            Repeater {
                model: page.answers

                Rectangle {
                    id: card
                    required property string origin
                    required property string host
                    required property string feature
                    required property bool allowed
                    objectName: "sitePermissionCard"
                    width: content.width
                    height: Math.max(details.y + details.height, actionsRow.y + actionsRow.height) + 12
                    radius: 18
                    color: page.colors.cardSurface

                    readonly property bool narrow: width < 460

                    Rectangle {
                        id: tile
                        anchors.left: parent.left
                        anchors.leftMargin: 14
                        anchors.top: parent.top
                        anchors.topMargin: 14
                        width: 40
                        height: 40
                        radius: 12
                        color: Qt.rgba(page.colors.accent.r, page.colors.accent.g, page.colors.accent.b, 0.16)
                        MaterialIcon {
                            anchors.centerIn: parent
                            name: SitePermissionTexts.featureIcon(card.feature)
                            size: 22
                            color: page.colors.accent
                        }
                    }
                    Column {
                        id: details
                        anchors.left: tile.right
                        anchors.leftMargin: 14
                        anchors.right: card.narrow ? parent.right : actionsRow.left
                        anchors.rightMargin: 14
                        y: 14
                        spacing: 2
                        PlainText {
                            objectName: "sitePermissionHost"
                            width: parent.width
                            text: card.host
                            elide: Text.ElideMiddle
                            maximumLineCount: 1
                            font.family: page.face
                            font.pixelSize: 14
                            font.weight: Font.DemiBold
                            color: page.colors.ink
                        }
                        PlainText {
                            objectName: "sitePermissionState"
                            width: parent.width
                            text: page.l10n.t(SitePermissionTexts.featureTextKey(card.feature)) + " · "
                                  + (card.allowed ? page.l10n.t("permissionAllowed", "Allowed")
                                                  : page.l10n.t("permissionBlocked", "Blocked"))
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font.family: page.face
                            font.pixelSize: 12
                            color: card.allowed ? page.colors.ink : page.colors.muted
                        }
                        // The whole origin: one host may serve several sites on other ports.
                        PlainText {
                            width: parent.width
                            text: card.origin
                            elide: Text.ElideMiddle
                            maximumLineCount: 1
                            font.family: page.face
                            font.pixelSize: 11
                            color: page.colors.muted
                        }
                    }
                    Row {
                        id: actionsRow
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        y: card.narrow ? details.y + details.height + 4 : (tile.y + tile.height / 2 - height / 2)
                        ThemedDialogButton {
                            objectName: "sitePermissionToggle"
                            text: card.allowed ? page.l10n.t("permissionBlock", "Block")
                                               : page.l10n.t("permissionAllow", "Allow")
                            onClicked: page.controller.remember(card.origin, card.feature, !card.allowed)
                        }
                        ThemedDialogButton {
                            objectName: "sitePermissionRemove"
                            text: page.l10n.t("sitePermissionRemove", "Remove")
                            onClicked: {
                                page.controller.forget(card.origin, card.feature)
                                AppToast.info(page, page.l10n.t("sitePermissionRemoved", "The site will be asked again"))
                            }
                        }
                    }
                }
            }
        }
    }
}

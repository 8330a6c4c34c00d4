import QtQuick
import Brindle

// A site's request for a feature (notifications, the location, the camera, ...), as a card that
// hangs under the chrome at the top of the page: the site's host, what it asks for, Allow and
// Block, and whether the answer is remembered for the site. It covers only its own corner of the
// page, which stays usable meanwhile.
//   permissions: the page host's PagePermissions, asking.
Item {
    id: prompt

    property var permissions

    readonly property var theme: Providers.themeProvider
    readonly property var app: theme.app
    readonly property var colors: theme.desktop
    readonly property var l10n: Providers.l10nProvider.state
    readonly property string feature: permissions ? permissions.feature : ""
    property bool remember: true

    implicitHeight: body.implicitHeight + 28

    // Each question starts with the choice as the user expects it, also one that waited behind
    // another of the same feature.
    readonly property string question: permissions ? permissions.host + " " + feature : ""
    onQuestionChanged: remember = true

    SoftShadow {
        anchors.fill: parent
        color: prompt.colors.shadow
        radius: surface.radius
        blur: 18
        offsetY: 6
    }

    Rectangle {
        id: surface
        anchors.fill: parent
        radius: 16
        color: prompt.colors.cardSurface
        border.width: 1
        border.color: prompt.colors.hairline
    }

    // The page under the card hears none of its clicks.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
    }

    Column {
        id: body
        x: 14
        y: 14
        width: parent.width - 28
        spacing: 12

        Row {
            width: parent.width
            spacing: 12

            Rectangle {
                width: 40
                height: 40
                radius: 12
                color: Qt.rgba(prompt.colors.accent.r, prompt.colors.accent.g, prompt.colors.accent.b, 0.16)
                MaterialIcon {
                    anchors.centerIn: parent
                    name: SitePermissionTexts.featureIcon(prompt.feature)
                    size: 22
                    color: prompt.colors.accent
                }
            }

            Column {
                width: parent.width - 52
                spacing: 2
                PlainText {
                    objectName: "permissionHost"
                    width: parent.width
                    text: prompt.permissions ? prompt.permissions.host : ""
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                    color: prompt.colors.ink
                    font: prompt.theme.ui(15, Font.DemiBold)
                }
                PlainText {
                    objectName: "permissionFeature"
                    width: parent.width
                    text: prompt.l10n.t("permissionAsks", "asks to use:") + " "
                          + prompt.l10n.t(SitePermissionTexts.featureTextKey(prompt.feature))
                    wrapMode: Text.Wrap
                    color: prompt.colors.ink
                    font: prompt.theme.ui(13)
                }
                PlainText {
                    objectName: "permissionWaiting"
                    visible: prompt.permissions !== null && prompt.permissions.waiting > 0
                    width: parent.width
                    text: prompt.permissions ? prompt.l10n.plural("permissionWaiting", prompt.permissions.waiting,
                                                                  "%1 more request waits", "%1 more requests wait") : ""
                    color: prompt.colors.muted
                    font: prompt.theme.ui(12)
                }
            }
        }

        Item {
            width: parent.width
            height: Math.max(rememberRow.height, buttons.height)

            // "Remember for this site": a check the card keeps until the question is answered.
            Row {
                id: rememberRow
                objectName: "permissionRemember"
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                Accessible.role: Accessible.CheckBox
                Accessible.checked: prompt.remember
                Accessible.name: rememberText.text

                MaterialIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: prompt.remember ? "check_box" : "check_box_outline_blank"
                    size: 20
                    color: prompt.remember ? prompt.colors.accent : prompt.colors.muted
                }
                PlainText {
                    id: rememberText
                    anchors.verticalCenter: parent.verticalCenter
                    text: prompt.l10n.t("permissionRemember", "Remember for this site")
                    color: prompt.colors.ink
                    font: prompt.theme.ui(13)
                }
                TapHandler { onTapped: prompt.remember = !prompt.remember }
            }

            Row {
                id: buttons
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                ThemedDialogButton {
                    objectName: "permissionBlock"
                    text: prompt.l10n.t("permissionBlock", "Block")
                    onClicked: prompt.permissions.answer(false, prompt.remember)
                }
                ThemedDialogButton {
                    objectName: "permissionAllow"
                    emphasised: true
                    text: prompt.l10n.t("permissionAllow", "Allow")
                    onClicked: prompt.permissions.answer(true, prompt.remember)
                }
            }
        }
    }
}

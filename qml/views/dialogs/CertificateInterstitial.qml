import QtQuick
import Brindle

// Stands in for a page whose certificate the engine does not trust, while its load waits: what
// is wrong in plain words, the host, the way back (the default) and, where the engine allows it,
// an advanced way on to the host for this run.
//   certificates: the page host's PageCertificates.
Rectangle {
    id: panel

    property PageCertificates certificates

    readonly property var theme: Providers.themeProvider
    readonly property var app: theme.app
    readonly property var colors: theme.desktop
    readonly property var l10n: Providers.l10nProvider.state
    property bool advancedOpen: false

    function problemText(problem) {
        switch (problem) {
        case PageCertificates.UnknownIssuer:
            return l10n.t("certUnknownIssuer", "The site's certificate was issued by an authority this browser does not know, so it cannot tell whether you are really talking to this site.")
        case PageCertificates.Expired:
            return l10n.t("certExpired", "The site's certificate has expired or is not valid yet. Check that your computer's date and time are right.")
        case PageCertificates.WrongHost:
            return l10n.t("certWrongHost", "The site's certificate was made for a different address.")
        case PageCertificates.Revoked:
            return l10n.t("certRevoked", "The site's certificate was withdrawn by the authority that issued it.")
        }
        return l10n.t("certOther", "The site's certificate cannot be trusted.")
    }

    objectName: "certificateInterstitial"
    color: app.surface
    onVisibleChanged: {
        advancedOpen = false
        if (visible)
            backButton.forceActiveFocus()
    }

    // Opaque: nothing behind it may take the pointer.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        Accessible.ignored: true
    }

    Flickable {
        anchors.fill: parent
        contentHeight: Math.max(height, column.implicitHeight + 64)
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max(32, (parent.height - implicitHeight) / 2)
            width: Math.min(panel.width - 48, 520)
            spacing: 0

            MaterialIcon {
                name: "gpp_bad"
                size: 48
                color: panel.app.error
            }

            Item { width: 1; height: 14 }

            PlainText {
                width: parent.width
                text: panel.l10n.t("certErrorTitle", "This connection is not private")
                color: panel.theme.ink
                font: panel.theme.ui(22, Font.Medium)
                wrapMode: Text.Wrap
            }

            Item { width: 1; height: 12 }

            Rectangle {
                width: Math.min(parent.width, hostText.implicitWidth + 24)
                height: hostText.implicitHeight + 12
                radius: height / 2
                color: panel.colors.controlActive

                PlainText {
                    id: hostText
                    objectName: "certificateHost"
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, parent.parent.width - 24)
                    text: panel.certificates ? panel.certificates.host : ""
                    color: panel.theme.ink
                    font: panel.theme.ui(13, Font.Medium)
                    elide: Text.ElideMiddle
                }
            }

            Item { width: 1; height: 14 }

            PlainText {
                objectName: "certificateProblem"
                width: parent.width
                text: panel.certificates ? panel.problemText(panel.certificates.problem) : ""
                color: panel.theme.ink
                font: panel.theme.ui(14)
                wrapMode: Text.Wrap
                lineHeight: 1.3
            }

            Item { width: 1; height: 8 }

            PlainText {
                width: parent.width
                text: panel.l10n.t("certRisk", "Someone could be pretending to be this site to read what you send or to change what you see.")
                color: panel.theme.muted
                font: panel.theme.ui(13)
                wrapMode: Text.Wrap
                lineHeight: 1.3
            }

            Item { width: 1; height: 24 }

            Flow {
                width: parent.width
                spacing: 8

                ThemedDialogButton {
                    id: backButton
                    objectName: "backToSafetyButton"
                    text: panel.l10n.t("backToSafety", "Back to safety")
                    emphasised: true
                    onClicked: panel.certificates.backToSafety()
                }
                ThemedDialogButton {
                    objectName: "certificateAdvancedButton"
                    text: panel.l10n.t("certAdvanced", "Advanced")
                    icon: panel.advancedOpen ? "expand_less" : "expand_more"
                    onClicked: panel.advancedOpen = !panel.advancedOpen
                }
            }

            Item { width: 1; height: 16; visible: panel.advancedOpen }

            Column {
                width: parent.width
                visible: panel.advancedOpen
                spacing: 12

                PlainText {
                    width: parent.width
                    text: panel.certificates && panel.certificates.overridable
                          ? panel.l10n.t("certAdvancedBody", "Go on only if you know why this certificate is not trusted. Until the browser is closed, pages of this site are marked as not secure.")
                          : panel.l10n.t("certNoOverride", "This site does not allow visits with an untrusted certificate.")
                    color: panel.theme.muted
                    font: panel.theme.ui(13)
                    wrapMode: Text.Wrap
                    lineHeight: 1.3
                }
                ThemedDialogButton {
                    objectName: "certificateProceedButton"
                    visible: panel.certificates !== null && panel.certificates.overridable
                    text: panel.l10n.t("certProceed", "Go on to this site (unsafe)")
                    icon: "warning"
                    onClicked: panel.certificates.proceed()
                }
            }
        }
    }
}

import QtQuick
import Brindle

// The browser's own updates, as a full page: the installed version, one card for where the
// update stands (checking, up to date, a release to download, resume or install), the download's
// progress, the release's change notes and the last failure. Checks as soon as it opens; leaving
// it stops a running download, whose bytes stay for a resume.
//   service: the update service.        signal closeRequested(): back was pressed.
FullPage {
    id: screen

    required property AppUpdateService service

    readonly property var app: Providers.themeProvider.app
    readonly property int phase: update.phase
    readonly property bool offersRelease: phase === AppUpdateScreenState.UpdateAvailable
                                          || phase === AppUpdateScreenState.Downloading
                                          || phase === AppUpdateScreenState.DownloadComplete
    readonly property bool busy: phase === AppUpdateScreenState.Checking || phase === AppUpdateScreenState.Installing

    title: screen.l10n.t("updates")

    AppUpdateScreenState {
        id: update
        service: screen.service
    }

    Component.onCompleted: Qt.callLater(update.check) // qmllint disable type

    function phaseTitle() {
        switch (screen.phase) {
        case AppUpdateScreenState.Checking: return "checkingUpdates"
        case AppUpdateScreenState.UpToDate: return "upToDate"
        case AppUpdateScreenState.UpdateAvailable:
        case AppUpdateScreenState.Downloading: return "updateAvailable"
        case AppUpdateScreenState.DownloadComplete: return "readyToInstall"
        case AppUpdateScreenState.Installing: return "installingUpdate"
        }
        return "appUpdates"
    }

    function phaseValue() {
        if (screen.phase === AppUpdateScreenState.Checking)
            return "…"
        if (screen.phase === AppUpdateScreenState.UpToDate)
            return screen.l10n.t("noUpdatesAvailable")
        if (screen.offersRelease || screen.phase === AppUpdateScreenState.Installing)
            return update.releaseLabel
        return screen.l10n.t("tapCheckUpdates")
    }

    function phaseIcon() {
        if (screen.busy)
            return ""
        if (screen.phase === AppUpdateScreenState.UpToDate)
            return "check_circle"
        return screen.offersRelease ? "new_releases" : "system_update"
    }

    Flickable {
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 32, 720)
        contentHeight: cards.implicitHeight + 24
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: cards
            width: parent.width
            spacing: 14

            UpdateCard {
                objectName: "versionCard"
                title: screen.l10n.t("currentVersion")
                value: update.versionLabel
                icon: "verified"
                accent: "#5B8DEF"
            }

            UpdateCard {
                objectName: "phaseCard"
                title: screen.l10n.t(screen.phaseTitle())
                value: screen.phaseValue()
                subtitle: screen.offersRelease ? update.releaseSize : ""
                icon: screen.phaseIcon()
                accent: screen.phase === AppUpdateScreenState.UpToDate ? "#3BA776" : "#5B8DEF"
                busy: screen.busy

                ThemedDialogButton {
                    objectName: "installButton"
                    visible: screen.phase === AppUpdateScreenState.DownloadComplete
                    width: parent.width
                    emphasised: true
                    icon: "install_desktop"
                    text: screen.l10n.t("installNow")
                    onClicked: update.install()
                }
                ThemedDialogButton {
                    objectName: "cancelButton"
                    visible: screen.phase === AppUpdateScreenState.Downloading
                    width: parent.width
                    border.width: activeFocus ? 2 : 1
                    border.color: activeFocus ? app.inputFocusedBorder : colors.hairline
                    icon: "close"
                    text: screen.l10n.t("cancelDownload")
                    onClicked: update.cancelDownload()
                }
                ThemedDialogButton {
                    objectName: "downloadButton"
                    visible: screen.phase === AppUpdateScreenState.UpdateAvailable
                    width: parent.width
                    emphasised: true
                    icon: "download"
                    text: screen.l10n.t(update.received < 1 ? "downloadUpdate" : "resumeDownload") // qmllint disable type
                    onClicked: update.download()
                }
            }

            UpdateCard {
                objectName: "progressCard"
                visible: screen.phase === AppUpdateScreenState.Downloading
                title: screen.l10n.t("downloadingUpdate")
                value: update.progressPercent
                subtitle: update.progressDetails

                Rectangle {
                    width: parent.width
                    height: 6
                    radius: 3
                    color: Qt.rgba(screen.app.primary.r, screen.app.primary.g, screen.app.primary.b, 0.18)
                    Rectangle {
                        width: parent.width * update.progressFraction
                        height: parent.height
                        radius: 3
                        color: screen.app.primary
                    }
                }
            }

            ChangelogCard {
                objectName: "changelogCard"
                visible: screen.offersRelease && update.changelogGroups.length > 0
                title: screen.l10n.t("whatsNew")
                groups: update.changelogGroups
            }

            UpdateCard {
                objectName: "errorCard"
                visible: update.error !== ""
                title: screen.l10n.t("updateError")
                value: update.error
                icon: "error"
                accent: screen.app.error
            }

            ThemedDialogButton {
                objectName: "checkNowButton"
                visible: screen.phase !== AppUpdateScreenState.Downloading
                         && screen.phase !== AppUpdateScreenState.Installing
                enabled: screen.phase !== AppUpdateScreenState.Checking
                opacity: enabled ? 1 : 0.5
                width: parent.width
                emphasised: true
                icon: "refresh"
                text: screen.l10n.t("checkNow")
                onClicked: update.check()
            }
        }
    }

    // A bordered, rounded card: an icon in a tinted square (or a small loader at the end while
    // busy), a muted title over the value in large type and an optional subtitle; whatever the
    // card holds goes under that row.
    component UpdateCard: Rectangle {
        id: card

        property string title
        property string value
        property string subtitle
        property string icon
        property color accent: Providers.themeProvider.app.primary
        property bool busy: false
        default property alias below: belowSlot.data

        readonly property var colors: Providers.themeProvider.desktop
        readonly property string face: Providers.themeProvider.fontFamily

        width: parent ? parent.width : 0
        height: content.implicitHeight + 36
        radius: 20
        color: colors.isDark ? Qt.rgba(0x3A / 255, 0x35 / 255, 0x42 / 255, 0.9) : Qt.rgba(1, 1, 1, 0.9)
        border.width: 1
        border.color: colors.hairline

        Column {
            id: content
            x: 18
            y: 18
            width: parent.width - 36
            spacing: 14

            Item {
                width: parent.width
                height: Math.max(tile.visible ? tile.height : 0, texts.implicitHeight, loader.visible ? loader.height : 0)

                Rectangle {
                    id: tile
                    visible: card.icon !== ""
                    anchors.verticalCenter: parent.verticalCenter
                    width: 46
                    height: 46
                    radius: 14
                    color: Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0.16)
                    MaterialIcon { anchors.centerIn: parent; name: card.icon; size: 24; color: card.accent }
                }
                Column {
                    id: texts
                    anchors.left: tile.visible ? tile.right : parent.left
                    anchors.leftMargin: tile.visible ? 14 : 0
                    anchors.right: loader.visible ? loader.left : parent.right
                    anchors.rightMargin: loader.visible ? 10 : 0
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 3

                    PlainText {
                        width: parent.width
                        text: card.title
                        elide: Text.ElideRight
                        font.family: card.face
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        color: card.colors.muted
                    }
                    PlainText {
                        objectName: "cardValue"
                        width: parent.width
                        text: card.value
                        wrapMode: Text.Wrap
                        font.family: card.face
                        font.pixelSize: 20
                        font.bold: true
                        color: card.colors.ink
                    }
                    PlainText {
                        width: parent.width
                        visible: text !== ""
                        text: card.subtitle
                        wrapMode: Text.Wrap
                        font.family: card.face
                        font.pixelSize: 12
                        color: card.colors.muted
                    }
                }
                BirdLoader {
                    id: loader
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: card.busy
                    size: 22
                }
            }

            Column {
                id: belowSlot
                width: parent.width
                spacing: 8
            }
        }
    }

    // The release's change notes under their group headings, each note behind a bullet.
    component ChangelogCard: Rectangle {
        id: notesCard

        property string title
        property var groups: []

        readonly property var colors: Providers.themeProvider.desktop
        readonly property var app: Providers.themeProvider.app
        readonly property string face: Providers.themeProvider.fontFamily

        width: parent ? parent.width : 0
        height: notes.implicitHeight + 36
        radius: 20
        color: colors.isDark ? Qt.rgba(0x3A / 255, 0x35 / 255, 0x42 / 255, 0.9) : Qt.rgba(1, 1, 1, 0.9)
        border.width: 1
        border.color: colors.hairline

        Column {
            id: notes
            x: 18
            y: 18
            width: parent.width - 36
            spacing: 10

            PlainText {
                text: notesCard.title
                font.family: notesCard.face
                font.pixelSize: 16
                font.bold: true
                color: notesCard.colors.ink
            }
            Repeater {
                model: notesCard.groups

                Column {
                    id: group
                    required property var modelData
                    objectName: "changelogGroup"
                    width: notes.width
                    spacing: 4

                    PlainText {
                        text: group.modelData.heading
                        font.family: notesCard.face
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        color: notesCard.colors.muted
                    }
                    Repeater {
                        model: group.modelData.notes

                        Row {
                            id: note
                            required property string modelData
                            width: notes.width
                            spacing: 8
                            PlainText {
                                id: bullet
                                text: "•"
                                font.family: notesCard.face
                                font.pixelSize: 14
                                color: notesCard.app.primary
                            }
                            PlainText {
                                width: parent.width - bullet.width - 8
                                text: note.modelData
                                wrapMode: Text.Wrap
                                font.family: notesCard.face
                                font.pixelSize: 14
                                color: notesCard.colors.ink
                            }
                        }
                    }
                }
            }
        }
    }
}

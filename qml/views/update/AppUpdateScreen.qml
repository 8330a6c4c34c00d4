import QtQuick
import Brindle

// The browser's own updates, as a full page: the installed version, one card for where the
// update stands (checking, up to date, a release to download, resume or install), the download's
// progress, the release's change notes and the last failure. Checks as soon as it opens; leaving
// it stops a running download, whose bytes stay for a resume.
//   service: the update service.        signal closeRequested(): back was pressed.
PageFrame {
    id: screen

    required property AppUpdateService service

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

    PageColumn {
        spacing: Units.itemSpacing

        UpdateCard {
            objectName: "versionCard"
            title: screen.l10n.t("currentVersion")
            value: update.versionLabel
            icon: "verified"
            accent: Theme.update
        }

        UpdateCard {
            objectName: "phaseCard"
            title: screen.l10n.t(screen.phaseTitle())
            value: screen.phaseValue()
            subtitle: screen.offersRelease ? update.releaseSize : ""
            icon: screen.phaseIcon()
            accent: screen.phase === AppUpdateScreenState.UpToDate ? Theme.upToDate : Theme.update
            busy: screen.busy

            TextButton {
                objectName: "installButton"
                visible: screen.phase === AppUpdateScreenState.DownloadComplete
                width: parent.width
                emphasised: true
                icon: "install_desktop"
                text: screen.l10n.t("installNow")
                onClicked: update.install()
            }
            TextButton {
                objectName: "cancelButton"
                visible: screen.phase === AppUpdateScreenState.Downloading
                width: parent.width
                outlined: true
                icon: "close"
                text: screen.l10n.t("cancelDownload")
                onClicked: update.cancelDownload()
            }
            TextButton {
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
                radius: height / 2
                color: Theme.alpha(Theme.primary, 0.18)
                Rectangle {
                    width: parent.width * update.progressFraction
                    height: parent.height
                    radius: height / 2
                    color: Theme.primary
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
            accent: Theme.error
        }

        TextButton {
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

    // A bordered, rounded card: an icon in a tinted square (or a small loader at the end while
    // busy), a muted title over the value in large type and an optional subtitle; whatever the
    // card holds goes under that row.
    component UpdateCard: Card {
        id: card

        property string title
        property string value
        property string subtitle
        property string icon
        property color accent: Theme.primary
        property bool busy: false
        default property alias below: belowSlot.data

        width: parent ? parent.width : 0
        height: content.implicitHeight + 2 * Units.sectionSpacing
        color: Theme.translucentCard
        border.width: Units.hairline
        border.color: Theme.hairline

        Column {
            id: content
            x: Units.sectionSpacing
            y: Units.sectionSpacing
            width: parent.width - 2 * Units.sectionSpacing
            spacing: Units.itemSpacing

            Item {
                width: parent.width
                height: Math.max(tile.visible ? tile.height : 0, texts.implicitHeight, loader.visible ? loader.height : 0)

                Rectangle {
                    id: tile
                    visible: card.icon !== ""
                    anchors.verticalCenter: parent.verticalCenter
                    width: Units.statusTileSize
                    height: Units.statusTileSize
                    radius: Units.boxRadius
                    color: Theme.alpha(card.accent, 0.16)
                    MaterialIcon { anchors.centerIn: parent; name: card.icon; size: Units.statusIconSize; color: card.accent }
                }
                Column {
                    id: texts
                    anchors.left: tile.visible ? tile.right : parent.left
                    anchors.leftMargin: tile.visible ? Units.itemSpacing : 0
                    anchors.right: loader.visible ? loader.left : parent.right
                    anchors.rightMargin: loader.visible ? Units.textSpacing : 0
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Units.hairSpacing

                    PlainText {
                        width: parent.width
                        text: card.title
                        elide: Text.ElideRight
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.bodySize
                        font.weight: Theme.strongWeight
                        color: Theme.muted
                    }
                    PlainText {
                        objectName: "cardValue"
                        width: parent.width
                        text: card.value
                        wrapMode: Text.Wrap
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.heroTitleSize
                        font.weight: Theme.boldWeight
                        color: Theme.ink
                    }
                    PlainText {
                        width: parent.width
                        visible: text !== ""
                        text: card.subtitle
                        wrapMode: Text.Wrap
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.smallSize
                        color: Theme.muted
                    }
                }
                BirdLoader {
                    id: loader
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: card.busy
                    size: Units.mediumIconSize
                }
            }

            Column {
                id: belowSlot
                width: parent.width
                spacing: Units.mediumSpacing
            }
        }
    }

    // The release's change notes under their group headings, each note behind a bullet.
    component ChangelogCard: Card {
        id: notesCard

        property string title
        property var groups: []

        width: parent ? parent.width : 0
        height: notes.implicitHeight + 2 * Units.sectionSpacing
        color: Theme.translucentCard
        border.width: Units.hairline
        border.color: Theme.hairline

        Column {
            id: notes
            x: Units.sectionSpacing
            y: Units.sectionSpacing
            width: parent.width - 2 * Units.sectionSpacing
            spacing: Units.textSpacing

            PlainText {
                text: notesCard.title
                font.family: Theme.fontFamily
                font.pixelSize: Theme.headingSize
                font.weight: Theme.boldWeight
                color: Theme.ink
            }
            Repeater {
                model: notesCard.groups

                Column {
                    id: group
                    required property var modelData
                    objectName: "changelogGroup"
                    width: notes.width
                    spacing: Units.smallSpacing

                    PlainText {
                        text: group.modelData.heading
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.bodySize
                        font.weight: Theme.strongWeight
                        color: Theme.muted
                    }
                    Repeater {
                        model: group.modelData.notes

                        Row {
                            id: note
                            required property string modelData
                            width: notes.width
                            spacing: Units.mediumSpacing
                            PlainText {
                                id: bullet
                                text: "•"
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.labelSize
                                color: Theme.primary
                            }
                            PlainText {
                                width: parent.width - bullet.width - parent.spacing
                                text: note.modelData
                                wrapMode: Text.Wrap
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.labelSize
                                color: Theme.ink
                            }
                        }
                    }
                }
            }
        }
    }
}

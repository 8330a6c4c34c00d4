import QtQuick
import Brindle

// Switches the interface language: the active language in a header, the languages that ship
// with the program (the active one checked), those the locale endpoint offers, and a row to
// install a locale file from disk.
// Choosing one applies it at once and remembers it. A full page over the browser; the back
// button or Escape closes it.
FullPage {
    id: page

    title: page.l10n.t("languages")
    readonly property var builtIn: actions.builtInLanguages()
    readonly property var remote: Providers.localeCatalogProvider

    Component.onCompleted: page.remote.fetch()
    // Soft badge colours, by position, repeating from the seventh language.
    readonly property var badgeColors: ["#DDE7FB", "#FBE3D5", "#DDF1E4", "#EFE0FA", "#FBEFC9", "#D9EEF3"]

    SettingsActions {
        id: actions
        container: Providers
        onLanguageApplied: function (text) { AppToast.success(page, text) }
        onErrorReported: function (message) { AppToast.error(page, message) }
    }

    OpenFileChooser {
        id: importChooser
        title: page.l10n.t("importLanguage")
        nameFilters: ["Locale files (*.brl10n)"]
        onChosen: function (file) { actions.importLanguage(file) }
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
            spacing: 18

            Rectangle {
                objectName: "currentLanguage"
                width: parent.width
                height: 96
                radius: 20
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Qt.rgba(page.colors.accent.r, page.colors.accent.g, page.colors.accent.b, 0.18) }
                    GradientStop { position: 1; color: Qt.rgba(page.colors.accent.r, page.colors.accent.g, page.colors.accent.b, 0.05) }
                }
                Rectangle {
                    id: translateTile
                    anchors.left: parent.left
                    anchors.leftMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    width: 48
                    height: 48
                    radius: 14
                    color: Qt.rgba(page.colors.accent.r, page.colors.accent.g, page.colors.accent.b, 0.18)
                    MaterialIcon { anchors.centerIn: parent; name: "translate"; size: 26; color: page.colors.accent }
                }
                Column {
                    anchors.left: translateTile.right
                    anchors.leftMargin: 16
                    anchors.right: codePill.left
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    PlainText {
                        text: page.l10n.t("languageCurrent")
                        font.family: page.face
                        font.pixelSize: 13
                        color: page.colors.muted
                    }
                    PlainText {
                        objectName: "currentLanguageName"
                        width: parent.width
                        text: page.l10n.name
                        elide: Text.ElideRight
                        font.family: page.face
                        font.pixelSize: 22
                        font.bold: true
                        color: page.colors.ink
                    }
                }
                Rectangle {
                    id: codePill
                    anchors.right: parent.right
                    anchors.rightMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    width: codeText.implicitWidth + 20
                    height: 28
                    radius: 14
                    color: page.colors.cardSurface
                    PlainText {
                        id: codeText
                        anchors.centerIn: parent
                        text: page.l10n.locale.toUpperCase()
                        font.family: page.face
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        color: page.colors.ink
                    }
                }
            }

            SettingsSection {
                width: parent.width
                title: page.l10n.t("builtInLanguages")

                Repeater {
                    model: page.builtIn

                    LanguageTile {
                        required property var modelData
                        required property int index
                        objectName: "languageTile_" + modelData.code
                        width: parent.width
                        divided: index > 0
                        title: modelData.name
                        badge: modelData.code
                        badgeColor: page.badgeColors[index % page.badgeColors.length]
                        selected: modelData.code === page.l10n.locale
                        onTapped: actions.useLanguage(modelData.asset)
                    }
                }
            }

            SettingsSection {
                objectName: "remoteLanguages"
                width: parent.width
                title: page.l10n.t("downloadLanguage")

                BirdLoader {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: page.remote.loading
                    label: "Loading"
                }
                PlainText {
                    objectName: "noRemoteLanguages"
                    visible: !page.remote.loading && remoteTiles.count === 0
                    width: parent.width
                    padding: 14
                    horizontalAlignment: Text.AlignHCenter
                    text: page.l10n.t("noRemoteLanguages")
                    font.family: page.face
                    font.pixelSize: 13
                    color: page.colors.muted
                }
                Repeater {
                    id: remoteTiles
                    model: page.remote.loading ? [] : actions.downloadableLanguages(page.remote.entries)

                    LanguageTile {
                        required property var modelData
                        required property int index
                        objectName: "remoteLanguageTile_" + modelData.locale
                        width: parent.width
                        divided: index > 0
                        title: modelData.name
                        badge: modelData.locale
                        badgeColor: "#DDF1E4"
                        selected: modelData.locale === page.l10n.locale
                        onTapped: actions.installRemoteLanguage(modelData.url)
                    }
                }
            }

            SettingsSection {
                width: parent.width
                SettingsRow {
                    objectName: "importLanguageRow"
                    width: parent.width
                    icon: "file_open"
                    title: page.l10n.t("importLanguage")
                    subtitle: page.l10n.t("importLanguageSubtitle")
                    onTapped: importChooser.open()
                }
            }
        }
    }
}

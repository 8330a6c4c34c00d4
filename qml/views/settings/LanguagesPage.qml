import QtQuick
import Brindle

// Switches the interface language: the active language in a header, the languages that ship
// with the program (the active one checked), those the locale endpoint offers, and a row to
// install a locale file from disk.
// Choosing one applies it at once and remembers it. A full page over the browser; the back
// button or Escape closes it.
PageFrame {
    id: page

    title: page.l10n.t("languages")
    readonly property var builtIn: actions.builtInLanguages()
    readonly property var remote: Providers.localeCatalogProvider

    Component.onCompleted: page.remote.fetch()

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

    PageColumn {
        id: content
        spacing: Units.sectionSpacing


        Rectangle {
            objectName: "currentLanguage"
            width: parent.width
            height: Units.summaryHeight
            radius: Units.pageCardRadius
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.alpha(Theme.accent, 0.18) }
                GradientStop { position: 1; color: Theme.alpha(Theme.accent, 0.05) }
            }
            Rectangle {
                id: translateTile
                anchors.left: parent.left
                anchors.leftMargin: Units.wideSpacing
                anchors.verticalCenter: parent.verticalCenter
                width: Units.tileSize
                height: Units.tileSize
                radius: Units.boxRadius
                color: Theme.alpha(Theme.accent, 0.18)
                MaterialIcon { anchors.centerIn: parent; name: "translate"; size: Units.largeIconSize; color: Theme.accent }
            }
            Column {
                anchors.left: translateTile.right
                anchors.leftMargin: Units.gutter
                anchors.right: codePill.left
                anchors.rightMargin: Units.largeSpacing
                anchors.verticalCenter: parent.verticalCenter
                spacing: Units.tinySpacing
                PlainText {
                    text: page.l10n.t("languageCurrent")
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.bodySize
                    color: Theme.muted
                }
                PlainText {
                    objectName: "currentLanguageName"
                    width: parent.width
                    text: page.l10n.name
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.pageTitleSize
                    font.weight: Theme.boldWeight
                    color: Theme.ink
                }
            }
            Rectangle {
                id: codePill
                anchors.right: parent.right
                anchors.rightMargin: Units.wideSpacing
                anchors.verticalCenter: parent.verticalCenter
                width: codeText.implicitWidth + 20
                height: 28
                radius: Units.boxRadius
                color: Theme.cardSurface
                PlainText {
                    id: codeText
                    anchors.centerIn: parent
                    text: page.l10n.locale.toUpperCase()
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.bodySize
                    font.weight: Theme.strongWeight
                    color: Theme.ink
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
                    badgeColor: Theme.badgeFills[index % Theme.badgeFills.length]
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
                padding: Units.itemSpacing
                horizontalAlignment: Text.AlignHCenter
                text: page.l10n.t("noRemoteLanguages")
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodySize
                color: Theme.muted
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
                    badgeColor: Theme.downloadBadgeFill
                    selected: modelData.locale === page.l10n.locale
                    onTapped: actions.installRemoteLanguage(modelData.url)
                }
            }
        }

        SettingsSection {
            width: parent.width
            ListRow {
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

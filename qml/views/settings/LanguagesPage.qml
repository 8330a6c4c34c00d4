import QtQuick
import QtQuick.Dialogs
import Brindle
import Brindle.Core

// Switches the interface language: the active language in a header, the languages that ship
// with the program (the active one checked), and a row to install a locale file from disk.
// Choosing one applies it at once and remembers it. A full page over the browser; the back
// button or Escape closes it.
FullPage {
    id: page

    title: page.l10n.t("languages")
    readonly property var builtIn: actions.builtInLanguages()
    // Soft badge colours, by position, repeating from the seventh language.
    readonly property var badgeColors: ["#DDE7FB", "#FBE3D5", "#DDF1E4", "#EFE0FA", "#FBEFC9", "#D9EEF3"]

    SettingsActions {
        id: actions
        container: Providers
        onLanguageApplied: function (text) { AppToast.success(page, text) }
        onFailed: function (message) { AppToast.error(page, message) }
    }

    FileDialog {
        id: importChooser
        title: page.l10n.t("importLanguage")
        nameFilters: ["Locale files (*.brl10n)"]
        fileMode: FileDialog.OpenFile
        onAccepted: actions.importLanguage(selectedFile)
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

                    Item {
                        id: tile
                        required property var modelData
                        required property int index
                        readonly property bool selected: modelData.code === page.l10n.locale
                        objectName: "languageTile_" + modelData.code
                        width: parent.width
                        height: 56
                        activeFocusOnTab: true
                        Keys.onReturnPressed: actions.useLanguage(tile.modelData.asset)
                        Keys.onSpacePressed: actions.useLanguage(tile.modelData.asset)
                        Accessible.role: Accessible.RadioButton
                        Accessible.name: modelData.name
                        Accessible.checked: selected

                        Rectangle {
                            visible: tile.index > 0
                            x: 16
                            width: parent.width - 32
                            height: 1
                            color: page.colors.hairline
                        }
                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: 3
                            radius: 10
                            color: page.colors.accent
                            opacity: tileMouse.pressed ? 0.16 : tileMouse.containsMouse || tile.activeFocus ? 0.08 : 0
                        }
                        Rectangle {
                            id: badge
                            anchors.left: parent.left
                            anchors.leftMargin: 14
                            anchors.verticalCenter: parent.verticalCenter
                            width: 40
                            height: 30
                            radius: 9
                            color: page.badgeColors[tile.index % page.badgeColors.length]
                            PlainText {
                                anchors.centerIn: parent
                                text: tile.modelData.code.toUpperCase()
                                font.family: page.face
                                font.pixelSize: 12
                                font.weight: Font.DemiBold
                                color: "#2B2A33"
                            }
                        }
                        PlainText {
                            anchors.left: badge.right
                            anchors.leftMargin: 14
                            anchors.right: mark.left
                            anchors.verticalCenter: parent.verticalCenter
                            text: tile.modelData.name
                            elide: Text.ElideRight
                            font.family: page.face
                            font.pixelSize: 14
                            font.weight: tile.selected ? Font.DemiBold : Font.Normal
                            color: page.colors.ink
                        }
                        MaterialIcon {
                            id: mark
                            objectName: "languageMark"
                            anchors.right: parent.right
                            anchors.rightMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            name: tile.selected ? "check_circle" : "download"
                            size: 22
                            color: tile.selected ? page.colors.accent : page.colors.muted
                        }
                        MouseArea {
                            id: tileMouse
                            anchors.fill: parent
                            hoverEnabled: true
                            onClicked: actions.useLanguage(tile.modelData.asset)
                        }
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

import QtQuick
import Brindle

// The minimum-size filter shared by the media picker and the quick image panel: a caption and
// four chips (all sizes, 480p+, 720p+, 1080p+); the chip of the current minimum is highlighted.
//   minimum: the current minimum.   enabled: chips take taps.   equalWidths: the chips share
//   the row's width (the quick panel) instead of sizing to their labels.
//   signal chosen(int minimum)
Column {
    id: chips

    property int minimum: 0
    property bool equalWidths: false

    signal chosen(int minimum)

    readonly property var colors: Providers.themeProvider.desktop
    readonly property var l10n: Providers.l10nProvider.state

    spacing: 6

    PlainText {
        text: chips.l10n.t("resolutionFilter", "Minimum size")
        color: chips.colors.muted
        font: Providers.themeProvider.ui(12, Font.Medium)
    }
    Row {
        id: row
        width: chips.width
        spacing: 6
        Repeater {
            model: [0, 480, 720, 1080]
            delegate: Rectangle {
                id: choice
                required property int modelData
                readonly property bool current: choice.modelData === chips.minimum
                objectName: "minimumChip_" + choice.modelData
                width: chips.equalWidths ? (row.width - 3 * row.spacing) / 4 : chipLabel.implicitWidth + 28
                height: 32
                radius: 16
                color: choice.current ? chips.colors.accent : hover.hovered ? chips.colors.controlHover : chips.colors.controlFill
                opacity: chips.enabled ? 1 : 0.5
                Accessible.role: Accessible.RadioButton
                Accessible.name: chipLabel.text
                Accessible.checked: choice.current

                PlainText {
                    id: chipLabel
                    anchors.centerIn: parent
                    text: choice.modelData === 0 ? chips.l10n.t("allSizes", "All") : choice.modelData + "p+"
                    color: choice.current ? "white" : chips.colors.ink
                    font: Providers.themeProvider.ui(13, choice.current ? Font.Bold : Font.Medium)
                }
                HoverHandler { id: hover; enabled: chips.enabled; cursorShape: Qt.PointingHandCursor }
                TapHandler { enabled: chips.enabled; onTapped: chips.chosen(choice.modelData) }
            }
        }
    }
}

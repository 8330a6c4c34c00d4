pragma Singleton
import QtQuick
import Brindle

// The colours, type and elevation of every screen, for the brightness the user chose (light,
// dark or the system's, resolved by the theme provider). A screen binds to these instead of
// carrying the provider's palettes around, so a colour is named once and typed as a colour.
QtObject {
    readonly property bool isDark: Providers.themeProvider.isDark

    // The desktop palette: surfaces, text and controls.
    readonly property color ink: Providers.themeProvider.desktop.ink
    readonly property color muted: Providers.themeProvider.desktop.muted
    readonly property color accent: Providers.themeProvider.desktop.accent
    readonly property color hairline: Providers.themeProvider.desktop.hairline
    readonly property color chromeSheen: Providers.themeProvider.desktop.chromeSheen
    readonly property color controlFill: Providers.themeProvider.desktop.controlFill
    readonly property color controlHover: Providers.themeProvider.desktop.controlHover
    readonly property color controlActive: Providers.themeProvider.desktop.controlActive
    readonly property color shadow: Providers.themeProvider.desktop.shadow
    readonly property color cardSurface: Providers.themeProvider.desktop.cardSurface

    // Text of dialogs, sheets and toasts.
    readonly property color text: Providers.themeProvider.ink
    readonly property color textMuted: Providers.themeProvider.muted

    // The app palette: the primary action, the error tone and field outlines.
    readonly property color primary: Providers.themeProvider.app.primary
    readonly property color primaryText: Providers.themeProvider.app.onPrimary
    readonly property color error: Providers.themeProvider.app.error
    readonly property color outline: Providers.themeProvider.app.outline
    // Where the keyboard focus is.
    readonly property color focusRing: accent

    // Surfaces of full pages, their cards and sheets.
    readonly property color pageFill: isDark ? "#2A2732" : "#F7F5FA"
    readonly property real pageOrbOpacity: isDark ? 0.10 : 0.14
    readonly property color translucentCard: isDark ? Qt.rgba(0x3A / 255, 0x35 / 255, 0x42 / 255, 0.9) : Qt.rgba(1, 1, 1, 0.9)
    readonly property color sheetFill: isDark ? "#3A3542" : "white"
    readonly property color tileGlyph: isDark ? "#FFFFFF" : "#2B3A42"
    readonly property color switchKnob: "#FFFFFF"

    // Soft tiles: a fill with the glyph's colour on it.
    readonly property color safeTile: "#CDEBDD"
    readonly property color safeTileGlyph: "#2E7D5B"
    readonly property color blockedTile: "#FBEAF2"
    readonly property color blockedTileGlyph: "#B04A78"
    readonly property color badgeInk: "#2B2A33"
    // Language badges, by position, repeating.
    readonly property var badgeFills: ["#DDE7FB", "#FBE3D5", "#DDF1E4", "#EFE0FA", "#FBEFC9", "#D9EEF3"]
    readonly property color downloadBadgeFill: "#DDF1E4"
    readonly property color progressFill: "#79B7CE"

    // Status tones.
    readonly property color success: "#2F9449"
    readonly property color danger: "#E43837"
    readonly property color info: "#4E5CB9"
    readonly property color update: "#5B8DEF"
    readonly property color upToDate: "#3BA776"

    // The toast: a dark card in both themes.
    readonly property color toastFill: "#2A2440"
    readonly property color toastBorder: Qt.rgba(1, 1, 1, 0.06)
    readonly property color toastText: "white"

    // Type: the family, the size scale in pixels and the weights.
    readonly property string fontFamily: Providers.themeProvider.fontFamily
    readonly property real overlineSize: 11
    readonly property real smallSize: 12
    readonly property real detailSize: 12.5
    readonly property real bodySize: 13
    readonly property real labelSize: 14
    readonly property real subtitleSize: 15
    readonly property real headingSize: 16
    readonly property real panelTitleSize: 17
    readonly property real titleSize: 18
    readonly property real heroTitleSize: 20
    readonly property real pageTitleSize: 22
    readonly property real overlineSpacing: 1.2
    readonly property int normalWeight: Font.Normal
    readonly property int mediumWeight: Font.Medium
    readonly property int strongWeight: Font.DemiBold
    readonly property int boldWeight: Font.Bold

    // Elevation: how far a floating card's shadow reaches and falls, and how dark it is.
    readonly property int panelShadowReach: 14
    readonly property int panelShadowOffset: 4
    readonly property int toastShadowReach: 16
    readonly property int toastShadowOffset: 6
    readonly property color toastShadow: Qt.rgba(0, 0, 0, 0.26)

    // A kit text style: the family with its fallbacks at this size and weight.
    function textStyle(size: real, weight: int): font {
        return Providers.themeProvider.ui(size, weight)
    }
    // The colour with another opacity, for washes and tints of a palette colour.
    function alpha(base: color, opacity: real): color {
        return Qt.rgba(base.r, base.g, base.b, opacity)
    }
}

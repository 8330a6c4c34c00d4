pragma Singleton
import QtQuick

// The measures every screen is laid out with: one spacing scale, the sizes of the recurring
// parts, the corner radii and the animation times. A screen names a measure here instead of
// writing its number, so that two screens that look alike are alike by construction.
QtObject {
    // The spacing scale, smallest first.
    readonly property int hairline: 1
    readonly property int tinySpacing: 2
    readonly property int hairSpacing: 3
    readonly property int smallSpacing: 4
    readonly property int compactSpacing: 6
    readonly property int mediumSpacing: 8
    readonly property int listSpacing: 9
    readonly property int textSpacing: 10
    readonly property int largeSpacing: 12
    readonly property int itemSpacing: 14
    readonly property int gutter: 16
    readonly property int sectionSpacing: 18
    readonly property int wideSpacing: 20
    readonly property int hugeSpacing: 24

    // Recurring parts.
    readonly property int rowHeight: 52
    readonly property int tallRowHeight: 56
    readonly property int phoneRowHeight: 68
    readonly property int appBarHeight: 64
    readonly property int panelHeaderHeight: 52
    readonly property int buttonHeight: 40
    readonly property int compactButtonHeight: 30
    readonly property int iconButtonSize: 34
    readonly property int closeButtonSize: 32
    readonly property int iconTileSize: 30
    readonly property int smallTileSize: 40
    readonly property int statusTileSize: 46
    readonly property int tileSize: 48
    readonly property int largeTileSize: 72
    readonly property int summaryHeight: 96
    readonly property int settingsPanelWidth: 400
    readonly property int contentMaxWidth: 720
    // Left and right of a page's centred content together.
    readonly property int pageMargins: 32
    readonly property int focusRingWidth: 2

    // Glyph sizes.
    readonly property int smallIconSize: 18
    readonly property int iconSize: 20
    readonly property int mediumIconSize: 22
    readonly property int statusIconSize: 24
    readonly property int largeIconSize: 26
    readonly property int hugeIconSize: 34

    // Corner radii.
    readonly property real smallRadius: 8
    readonly property real tileRadius: 9
    readonly property real highlightRadius: 10
    readonly property real mediumRadius: 12
    readonly property real boxRadius: 14
    readonly property real largeRadius: 16
    readonly property real cardRadius: 18
    readonly property real pageCardRadius: 20
    readonly property real hugeRadius: 24

    // Animation times in milliseconds.
    readonly property int hoverDuration: 90
    readonly property int quickDuration: 120
    readonly property int shortDuration: 140
    readonly property int mediumDuration: 180
    readonly property int longDuration: 200
    readonly property int sheetDuration: 220
    readonly property int slowDuration: 350
    readonly property int toastDuration: 450
    readonly property int sweepDuration: 1100
    readonly property int tooltipDelay: 600
}

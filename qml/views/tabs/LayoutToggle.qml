import QtQuick
import Brindle

// Three chips that choose how the tabs sheet lays out its cards: a list, two columns or three
// columns. The current layout's chip is tinted with the accent blue; the others are quiet.
//   current: the layout's name ("list", "grid2", "grid3").   signal chosen(string layout)
Row {
    id: toggle

    property string current

    signal chosen(string layout)

    readonly property var theme: Providers.themeProvider
    readonly property color accent: TabsSheetLogic.accentBlue(theme.isDark)

    spacing: 4

    Repeater {
        model: [
            { layout: "list", icon: "view_agenda", name: "tabsLayoutList" },
            { layout: "grid2", icon: "grid_view", name: "tabsLayoutGrid2" },
            { layout: "grid3", icon: "apps", name: "tabsLayoutGrid3" }
        ]

        Rectangle {
            id: chip

            required property var modelData
            readonly property bool current: modelData.layout === toggle.current

            objectName: modelData.name
            width: 36
            height: 32
            radius: 11
            color: current ? Qt.rgba(toggle.accent.r, toggle.accent.g, toggle.accent.b, toggle.theme.isDark ? 0.28 : 0.32)
                           : chipHover.hovered ? toggle.theme.desktop.controlHover : "transparent"
            border.width: current ? 1 : 0
            border.color: toggle.accent
            Behavior on color { ColorAnimation { duration: 190; easing.type: Easing.OutCubic } }

            Accessible.role: Accessible.RadioButton
            Accessible.name: modelData.layout
            Accessible.checked: current
            Accessible.onPressAction: toggle.chosen(modelData.layout)

            MaterialIcon {
                anchors.centerIn: parent
                name: chip.modelData.icon
                size: 19
                color: chip.current ? toggle.theme.ink : toggle.theme.muted
            }

            HoverHandler {
                id: chipHover
                cursorShape: Qt.PointingHandCursor
            }
            TapHandler {
                gesturePolicy: TapHandler.WithinBounds
                onTapped: toggle.chosen(chip.modelData.layout)
            }
        }
    }
}

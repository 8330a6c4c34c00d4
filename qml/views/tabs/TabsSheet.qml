import QtQuick
import Brindle

// The overview of every open tab, newest first: a header with the number of tabs and the
// layout chips, buttons to close all tabs or open a new one, and the tabs as a list of rows or
// a grid of picture cards. It changes nothing by itself but the layout preference: the shell,
// which owns the page pictures and the tab actions, answers its signals.
//   tabs: the tab list (the tabs controller's model, or any list RecordList takes).
//   activeId: the selected tab's id, or null.
//   refresh(): looks every picture up again (call when the sheet is shown).
//   signal chooseTab(id): a card was chosen (the shell captures the page when switching,
//     selects the tab and closes the sheet).
//   signal closeTab(id), newTab(); closeAllConfirmed(): the user confirmed closing every tab.
//   signal closeRequested(): Escape or the drag handle.
FocusScope {
    id: sheet

    property var tabs
    property var activeId: null

    signal chooseTab(var id)
    signal closeTab(var id)
    signal newTab()
    signal closeAllConfirmed()
    signal closeRequested()

    readonly property var theme: Providers.themeProvider
    readonly property var l10n: Providers.l10nProvider.state
    readonly property string layout: TabsSheetLogic.layoutName(Providers.tabsSheetLayoutProvider.state)
    readonly property int columns: TabsSheetLogic.columns(layout)
    readonly property var shownTabs: TabsSheetLogic.newestFirst(records.records)
    readonly property color backdrop: TabsSheetLogic.sheetColor(theme.isDark)
    readonly property color accent: TabsSheetLogic.accentBlue(theme.isDark)
    property int revision: 0

    function refresh() { revision++ }

    focus: true
    clip: true
    Keys.onEscapePressed: closeRequested()

    RecordList {
        id: records
        source: sheet.tabs
        onRecordsChanged: sheet.refresh()
    }

    SettingsActions {
        id: actions
        container: Providers
        onErrorReported: function (message) { AppToast.error(sheet, message) }
    }

    ConfirmDialog {
        id: confirmCloseAll
        objectName: "closeAllTabsDialog"
        title: sheet.l10n.t("closeAllTabs")
        text: sheet.l10n.t("closeAllTabsConfirm")
        cancelLabel: sheet.l10n.t("cancel")
        confirmLabel: sheet.l10n.t("closeAllTabs")
        onAnswered: function (confirmed) { if (confirmed) sheet.closeAllConfirmed() }
    }

    // Decoration only: a soft circle of the accent behind the top-right corner, layered rather
    // than blurred so that every scene-graph backend draws it.
    Item {
        x: sheet.width - 240
        y: -130
        width: 220
        height: 220
        Repeater {
            model: 6
            Rectangle {
                required property int index
                anchors.centerIn: parent
                width: parent.width * (1 - index * 0.12)
                height: width
                radius: width / 2
                color: sheet.accent
                opacity: sheet.theme.isDark ? 0.035 : 0.05
            }
        }
    }

    Item {
        id: handle
        objectName: "tabsSheetHandle"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 72
        height: 22

        Rectangle {
            anchors.centerIn: parent
            width: 40
            height: 4
            radius: 2
            color: sheet.theme.muted
            opacity: 0.45
        }
        TapHandler {
            onTapped: sheet.closeRequested()
        }
    }

    Item {
        id: header
        anchors.top: handle.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 18
        anchors.rightMargin: 14
        anchors.topMargin: 4
        height: 48

        Rectangle {
            id: tile
            anchors.verticalCenter: parent.verticalCenter
            width: 42
            height: 42
            radius: 14
            color: Qt.rgba(sheet.accent.r, sheet.accent.g, sheet.accent.b, sheet.theme.isDark ? 0.24 : 0.30)
            MaterialIcon {
                anchors.centerIn: parent
                name: "tab"
                size: 22
                color: sheet.theme.ink
            }
        }

        Column {
            anchors.left: tile.right
            anchors.leftMargin: 12
            anchors.right: toggle.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            PlainText {
                objectName: "tabsSheetTitle"
                width: parent.width
                text: sheet.l10n.t("tabs")
                color: sheet.theme.ink
                font: sheet.theme.ui(18, Font.DemiBold)
                elide: Text.ElideRight
            }
            PlainText {
                objectName: "tabsSheetCount"
                width: parent.width
                text: TabsSheetLogic.countLine(records.count, sheet.l10n.t("tab"), sheet.l10n.t("tabs"))
                color: sheet.theme.muted
                font: sheet.theme.ui(12.5)
                elide: Text.ElideRight
            }
        }

        LayoutToggle {
            id: toggle
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            current: sheet.layout
            onChosen: function (layout) { actions.setTabsSheetLayout(layout) }
        }
    }

    Row {
        id: buttons
        anchors.top: header.bottom
        anchors.topMargin: 12
        anchors.left: parent.left
        anchors.leftMargin: 16
        spacing: 10
        readonly property real buttonWidth: (sheet.width - 32 - spacing) / 2

        SheetButton {
            objectName: "tabsCloseAll"
            width: buttons.buttonWidth
            enabled: records.count > 0
            icon: "clear_all"
            text: sheet.l10n.t("closeAllTabs")
            onClicked: confirmCloseAll.ask()
        }
        SheetButton {
            objectName: "tabsNewTab"
            width: buttons.buttonWidth
            tonal: true
            icon: "add"
            text: sheet.l10n.t("newTab")
            onClicked: sheet.newTab()
        }
    }

    Loader {
        id: cards
        anchors.top: buttons.bottom
        anchors.topMargin: 14
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        sourceComponent: sheet.columns > 1 ? grid : list
    }

    Component {
        id: list

        ListView {
            objectName: "tabsList"
            clip: true
            spacing: 8
            leftMargin: 16
            rightMargin: 16
            bottomMargin: 16
            boundsBehavior: Flickable.StopAtBounds
            model: sheet.shownTabs
            delegate: TabListCard {
                required property var modelData
                width: ListView.view.width - 32
                tab: modelData
                active: modelData.id === sheet.activeId
                revision: sheet.revision
                onChosen: sheet.chooseTab(modelData.id)
                onCloseClicked: sheet.closeTab(modelData.id)
            }
        }
    }

    Component {
        id: grid

        GridView {
            id: gridView
            objectName: "tabsGrid"
            readonly property real gap: 10
            clip: true
            leftMargin: 16 - gap / 2
            rightMargin: 16 - gap / 2
            bottomMargin: 16
            boundsBehavior: Flickable.StopAtBounds
            cellWidth: (width - leftMargin - rightMargin) / sheet.columns
            cellHeight: (cellWidth - gap) / TabsSheetLogic.cardAspectRatio(sheet.layout) + gap
            model: sheet.shownTabs
            delegate: Item {
                id: cell
                required property var modelData
                width: gridView.cellWidth
                height: gridView.cellHeight

                TabGridCard {
                    x: gridView.gap / 2
                    width: cell.width - gridView.gap
                    height: cell.height - gridView.gap
                    tab: cell.modelData
                    active: cell.modelData.id === sheet.activeId
                    backdrop: sheet.backdrop
                    revision: sheet.revision
                    onChosen: sheet.chooseTab(cell.modelData.id)
                    onCloseClicked: sheet.closeTab(cell.modelData.id)
                }
            }
        }
    }

    // The two actions under the header: an outlined button, or the tonal (softly filled) one.
    component SheetButton: Rectangle {
        id: button

        property string icon
        property string text
        property bool tonal: false

        signal clicked()

        height: 44
        radius: 14
        opacity: enabled ? 1 : 0.45
        color: tonal ? Qt.rgba(sheet.accent.r, sheet.accent.g, sheet.accent.b,
                               tap.pressed ? 0.48 : buttonHover.hovered ? 0.40 : sheet.theme.isDark ? 0.26 : 0.32)
                     : tap.pressed ? sheet.theme.desktop.controlActive
                     : buttonHover.hovered ? sheet.theme.desktop.controlHover : "transparent"
        border.width: tonal ? 0 : 1
        border.color: sheet.theme.desktop.fieldBorder

        Accessible.role: Accessible.Button
        Accessible.name: text
        Accessible.onPressAction: if (enabled) clicked()

        Row {
            anchors.centerIn: parent
            width: Math.min(implicitWidth, button.width - 16)
            spacing: 7
            MaterialIcon {
                id: buttonIcon
                anchors.verticalCenter: parent.verticalCenter
                name: button.icon
                size: 19
                color: sheet.theme.ink
            }
            PlainText {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, button.width - 16 - buttonIcon.width - 7)
                text: button.text
                color: sheet.theme.ink
                font: sheet.theme.ui(13.5, Font.Medium)
                elide: Text.ElideRight
            }
        }

        HoverHandler {
            id: buttonHover
            cursorShape: Qt.PointingHandCursor
        }
        TapHandler {
            id: tap
            gesturePolicy: TapHandler.WithinBounds
            onTapped: button.clicked()
        }
    }
}

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Brindle

// The tabs sheet as a modal bottom sheet over the window: the lower 76 % of it, rounded at the
// top, closed by Escape, a click above it or the sheet's drag handle. Every opening looks the
// tab pictures up again, so it shows the ones taken just before.
//   tabs, activeId: as TabsSheet.   sheet (read-only): the sheet inside (objectName "tabsSheet").
//   signal chooseTab(id), closeTab(id), newTab(), closeAllConfirmed(): the sheet's; the shell
//     closes the sheet (close()) once it has acted on them.
Popup {
    id: popup

    property var tabs
    property var activeId: null
    readonly property alias sheet: sheet

    signal chooseTab(var id)
    signal closeTab(var id)
    signal newTab()
    signal closeAllConfirmed()

    readonly property var theme: Providers.themeProvider

    parent: T.Overlay.overlay
    x: 0
    y: parent ? parent.height - height : 0
    width: parent ? parent.width : 0
    height: parent ? Math.round(parent.height * TabsSheetLogic.sheetHeightShare) : 0
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 0

    onAboutToShow: sheet.refresh()

    T.Overlay.modal: Rectangle {
        color: popup.theme.isDark ? Qt.rgba(0.04, 0.03, 0.07, 0.55) : Qt.rgba(0.16, 0.12, 0.28, 0.22)
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 160; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 120; easing.type: Easing.InCubic }
    }

    // Rounded at the top only: the lower corners sit on the window's edge.
    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: TabsSheetLogic.sheetRadius
            color: TabsSheetLogic.sheetColor(popup.theme.isDark)
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: TabsSheetLogic.sheetRadius
            color: TabsSheetLogic.sheetColor(popup.theme.isDark)
        }
    }

    contentItem: TabsSheet { // qmllint disable deferred-property-id
        id: sheet
        objectName: "tabsSheet"
        tabs: popup.tabs
        activeId: popup.activeId
        onChooseTab: function (id) { popup.chooseTab(id) }
        onCloseTab: function (id) { popup.closeTab(id) }
        onNewTab: popup.newTab()
        onCloseAllConfirmed: popup.closeAllConfirmed()
        onCloseRequested: popup.close()
    }
}

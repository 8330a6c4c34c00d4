import QtQuick
import QtQuick.Controls.Basic
import Brindle

// The context menu of a tab in the rail: close the tab, or open a new one. Loaded by the rail the
// first time it is asked for, so that a start does not set up the controls it is made of.
//   rail: the rail it belongs to.   hover: the rail's hover state, kept open while the menu is.
//   openFor(id, item, point): opens for the tab `id` at `point` of `item`.
Menu {
    id: menu

    required property VerticalTabRail rail
    required property RailHoverState hover

    property var tabId: null
    property var chosen: null

    function openFor(id, item, point) {
        tabId = id;
        chosen = null;
        menu.hover.menuOpened();
        popup(item, point.x, point.y);
    }

    onClosed: {
        menu.hover.menuClosed();
        const run = chosen;
        chosen = null;
        if (run)
            run(tabId);
    }

    padding: 6
    background: Item {
        implicitWidth: 200

        PanelShadow {
            anchors.fill: parent
            radius: 12
            reach: 14
            offset: 4
            color: menu.rail.colors.shadow
        }
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: menu.rail.colors.cardSurface
            border.width: 1
            border.color: menu.rail.colors.hairline
        }
    }
    delegate: MenuItem {
        id: menuItem
        implicitHeight: 36
        contentItem: PlainText {
            leftPadding: 8
            text: menuItem.text
            color: menu.rail.theme.ink
            font: menu.rail.theme.ui(13)
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: 8
            color: menuItem.highlighted ? menu.rail.colors.controlActive : "transparent"
        }
    }

    // Both items only remember their choice: it runs once the menu has closed.
    Action {
        text: menu.rail.closeTabLabel
        onTriggered: menu.chosen = id => menu.rail.closeTab(id)
    }
    Action {
        text: menu.rail.newTabLabel
        onTriggered: menu.chosen = () => menu.rail.newTab()
    }
}

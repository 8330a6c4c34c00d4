import QtQuick
import QtQuick.Controls.Basic

// The rail's thin scroll bar, shown while the tab list moves or the pointer uses it. Loaded by
// the rail once its tabs overflow it; it attaches itself to the list.
//   view: the list it scrolls.   rail: the rail, for its colours.
ScrollBar {
    id: scrollBar

    required property Flickable view
    required property VerticalTabRail rail

    // Placed in the list itself, as a bar declared in it would be; the loader had taken it in.
    Component.onCompleted: {
        scrollBar.parent = view
        view.ScrollBar.vertical = scrollBar
    }

    policy: ScrollBar.AsNeeded
    width: 6
    contentItem: Rectangle {
        implicitWidth: 3
        radius: 1.5
        color: scrollBar.rail.colors.muted
        opacity: scrollBar.size < 1 && (scrollBar.active || scrollBar.view.moving) ? 0.35 : 0
        Behavior on opacity {
            NumberAnimation { duration: 200 }
        }
    }
}

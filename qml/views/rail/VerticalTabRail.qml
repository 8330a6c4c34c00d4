import QtQuick
import Brindle

// The tabs in a rail along the left edge of the desktop layout: pinned open at 260 px, or a
// 48 px strip of tab icons that opens over the page on a lingering hover or a click of its
// empty area, and closes again shortly after the pointer leaves.
//   tabs: the tab list model (TabsController.model: roles id, title, url, isHome); the active
//     tab is scrolled into view whenever it, the tabs or the rail's height change.
//   activeId: id of the selected tab, or null.
//   pinned: the vertical_tabs_pinned setting.
//   homeLabel, newTabLabel, closeTabLabel, keepExpandedLabel, unpinLabel: texts.
//   hoverExpanded (read-only): the unpinned rail is open over the page; the shell follows it
//     (onHoverExpandedChanged) to move the page aside.
//   expanded (read-only): pinned or hover-expanded.
//   signals selectTab(id), closeTab(id), newTab(), togglePin().
Item {
    id: rail

    property var tabs
    property var activeId: null
    property bool pinned: false
    property string homeLabel: "Home"
    property string newTabLabel: "New tab"
    property string closeTabLabel: "Close tab"
    property string keepExpandedLabel: "Keep tab bar expanded"
    property string unpinLabel: "Unpin tab bar"

    readonly property bool hoverExpanded: hover.hoverExpanded
    readonly property bool expanded: hover.expanded

    signal selectTab(var id)
    signal closeTab(var id)
    signal newTab()
    signal togglePin()

    readonly property var theme: Providers.themeProvider
    readonly property var colors: theme.desktop
    readonly property real collapsedWidth: ChromeLogic.railWidth(false)
    readonly property real expandedWidth: ChromeLogic.railWidth(true)

    width: expanded ? expandedWidth : collapsedWidth
    Behavior on width {
        NumberAnimation { duration: 140; easing.type: Easing.OutCubic }
    }

    function revealActive() {
        const index = rail.tabs ? rail.tabs.rowOfId(rail.activeId) : -1
        if (index >= 0)
            list.positionViewAtIndex(index, ListView.Contain)
    }
    onActiveIdChanged: Qt.callLater(rail.revealActive) // qmllint disable type

    RailHoverState {
        id: hover
        pinned: rail.pinned
    }

    HoverHandler {
        onHoveredChanged: hovered ? hover.pointerEntered() : hover.pointerLeft()
    }

    // Lying over the page while hover-expanded: a tight and a wide shadow to the right.
    Item {
        x: rail.width
        width: 28
        height: rail.height
        opacity: rail.hoverExpanded && !rail.pinned ? 1 : 0
        visible: opacity > 0
        Behavior on opacity {
            NumberAnimation { duration: 140 }
        }

        Rectangle {
            width: 28
            height: parent.height
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: rail.colors.shadow }
                GradientStop { position: 1; color: "transparent" }
            }
        }
        Rectangle {
            width: 6
            height: parent.height
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: rail.colors.shadow }
                GradientStop { position: 1; color: "transparent" }
            }
        }
    }

    // The rail plate.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: rail.colors.chromeTop }
            GradientStop { position: 1; color: rail.colors.chromeBottom }
        }
    }
    Rectangle {
        anchors.fill: parent
        color: rail.colors.panelTint
    }
    Rectangle {
        anchors.right: parent.right
        width: 1
        height: parent.height
        color: rail.colors.hairline
    }

    Item {
        id: content
        anchors.fill: parent
        anchors.rightMargin: 1
        clip: true

        // Head: new tab and pin, or a lone plus over an area that opens the rail.
        Item {
            id: head
            width: parent.width
            height: 44
            // A wide pointer shortcut for what hovering does; its buttons speak for themselves.
            Accessible.ignored: true

            TapHandler {
                enabled: !rail.expanded
                onTapped: hover.expandNow()
            }

            RailButton {
                visible: !rail.expanded
                anchors.centerIn: parent
                objectName: "railPlusButton"
                icon: "add"
                tooltip: rail.newTabLabel
                onClicked: rail.newTab()
            }

            Row {
                visible: rail.expanded
                x: 6
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6

                RailButton {
                    objectName: "railNewTabButton"
                    width: head.width - 6 - 6 - 34 - 6
                    icon: "add"
                    label: rail.newTabLabel
                    outlined: true
                    onClicked: rail.newTab()
                }

                RailButton {
                    objectName: "railPinButton"
                    icon: rail.pinned ? "push_pin" : ""
                    outlineIcon: rail.pinned ? "" : "push_pin"
                    iconColor: rail.pinned ? rail.colors.accent : rail.colors.muted
                    tooltip: rail.pinned ? rail.unpinLabel : rail.keepExpandedLabel
                    outlined: true
                    onClicked: rail.togglePin()
                }
            }
        }

        ListView {
            id: list
            objectName: "railTabList"
            anchors.top: head.bottom
            anchors.bottom: foot.top
            width: parent.width
            spacing: 2
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: rail.tabs
            onCountChanged: Qt.callLater(rail.revealActive) // qmllint disable type
            onHeightChanged: Qt.callLater(rail.revealActive) // qmllint disable type
            // The tabs mark the active one themselves. A current item would only move the view's
            // invisible highlight after it, and while that glides every step costs a frame.
            currentIndex: -1
            delegate: RailTab {}
        }

        // Set up once the tabs overflow the rail: a start seldom has that many, and the bar is
        // made of the controls that a start does not otherwise set up.
        Loader {
            id: scrollBarLoader
            readonly property bool wanted: list.height > 0 && list.contentHeight > list.height
            function load() {
                if (wanted && !item)
                    setSource(Qt.resolvedUrl("RailScrollBar.qml"), {view: list, rail: rail});
            }
            onWantedChanged: load()
            Component.onCompleted: load()
        }

        // Foot: an empty area that opens the collapsed rail.
        Item {
            id: foot
            anchors.bottom: parent.bottom
            width: parent.width
            height: 52
            // A wide pointer shortcut for what hovering does; the rail's tabs are reached on their own.
            Accessible.ignored: true

            TapHandler {
                enabled: !rail.expanded
                onTapped: hover.expandNow()
            }
        }
    }

    // Built the first time a tab's menu is asked for, not with the rail: few starts ever open it.
    Loader {
        id: tabMenu

        function openFor(id, item, point) {
            if (!tabMenu.item)
                tabMenu.setSource(Qt.resolvedUrl("RailTabMenu.qml"), {rail: rail, hover: hover});
            tabMenu.item.openFor(id, item, point); // qmllint disable type
        }
    }

    component RailButton: Rectangle {
        id: button

        property string icon
        property string outlineIcon
        property string label
        property string tooltip
        property bool outlined: false
        property color iconColor: rail.colors.ink
        property real iconSize: 18

        signal clicked()

        implicitWidth: 34
        height: 34
        radius: 10
        color: tap.pressed ? rail.colors.controlActive
             : buttonHover.hovered ? rail.colors.controlHover
             : outlined ? rail.colors.controlFill : "transparent"
        border.width: outlined ? 1 : 0
        border.color: rail.colors.fieldBorder

        Accessible.role: Accessible.Button
        Accessible.name: label || tooltip
        Accessible.onPressAction: clicked()

        Row {
            anchors.centerIn: parent
            spacing: 6

            MaterialIcon {
                visible: button.icon.length > 0
                anchors.verticalCenter: parent.verticalCenter
                name: button.icon
                size: button.iconSize
                color: button.iconColor
            }
            OutlineIcon {
                visible: button.outlineIcon.length > 0
                anchors.verticalCenter: parent.verticalCenter
                name: button.outlineIcon
                size: button.iconSize
                color: button.iconColor
            }
            PlainText {
                visible: button.label.length > 0
                anchors.verticalCenter: parent.verticalCenter
                text: button.label
                color: rail.theme.ink
                font: rail.theme.ui(13, Font.Medium)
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

        PlainToolTip {
            hovered: buttonHover.hovered
            pressed: tap.pressed
            delay: 500
            text: button.tooltip
        }
    }

    component RailTab: Item {
        id: tab

        required property var model
        required property int index

        readonly property bool active: model.id === rail.activeId
        readonly property bool hovered: tabHover.hovered
        readonly property string title: PanelRules.railTabTitle(model.title, model.url, model.isHome, rail.homeLabel)

        x: 6
        width: ListView.view.width - 12
        height: 40

        Accessible.role: Accessible.PageTab
        Accessible.name: title
        Accessible.selected: active
        Accessible.onPressAction: rail.selectTab(model.id)

        Rectangle {
            anchors.fill: parent
            radius: 10
            color: tab.active ? rail.colors.raisedFill : tab.hovered ? rail.colors.controlFill : "transparent"
            border.width: tab.active ? 1 : 0
            border.color: rail.colors.tabBorder
        }

        Rectangle {
            visible: tab.active
            x: -5
            anchors.verticalCenter: parent.verticalCenter
            width: 3
            height: 18
            radius: 1.5
            color: "#C9A227"
        }

        Rectangle {
            id: iconSquare
            x: 2
            anchors.verticalCenter: parent.verticalCenter
            width: 36
            height: 36
            radius: 9
            color: tab.active ? "transparent" : rail.colors.controlFill
            opacity: !rail.expanded || tab.active || tab.hovered ? 1 : 0
            Behavior on opacity {
                NumberAnimation { duration: 80 }
            }

            SiteIcon {
                anchors.centerIn: parent
                favicon: tab.model.isHome ? "" : tab.model.favicon
                fallback: tab.model.isHome ? "home" : "public"
                size: 20
                color: tab.active ? rail.colors.ink : rail.colors.muted
            }
        }

        PlainText {
            visible: rail.expanded
            anchors.left: iconSquare.right
            anchors.leftMargin: 8
            anchors.right: closeButton.visible ? closeButton.left : parent.right
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            text: tab.title
            color: rail.colors.ink
            font: rail.theme.ui(12, tab.active ? Font.Medium : Font.Normal)
            elide: Text.ElideRight
            maximumLineCount: 1
        }

        HoverHandler {
            id: tabHover
        }
        TapHandler {
            acceptedButtons: Qt.LeftButton
            onTapped: rail.selectTab(tab.model.id)
        }
        TapHandler {
            acceptedButtons: Qt.RightButton
            onTapped: (point) => tabMenu.openFor(tab.model.id, tab, point.position)
        }

        RailButton {
            id: closeButton
            objectName: "railCloseButton"
            visible: rail.expanded && (tab.active || tab.hovered)
            anchors.right: parent.right
            anchors.rightMargin: 5
            anchors.verticalCenter: parent.verticalCenter
            width: 26
            height: 26
            radius: 8
            icon: "close"
            iconSize: 16
            iconColor: rail.colors.muted
            Accessible.name: rail.closeTabLabel
            onClicked: rail.closeTab(tab.model.id)
        }
    }
}

import QtQuick
import Brindle

// A row of tabs (developer panel, media picker): the labels in a row that scrolls sideways when
// the window is narrow, the current one underlined. Left and Right move between tabs while it has the focus.
//   labels: the tab labels.   currentIndex: the tab shown (two-way).
Item {
    id: bar

    property var labels: []
    property int currentIndex: 0

    implicitHeight: 44
    activeFocusOnTab: true
    Accessible.role: Accessible.PageTabList
    Keys.onLeftPressed: currentIndex = Math.max(0, currentIndex - 1)
    Keys.onRightPressed: currentIndex = Math.min(labels.length - 1, currentIndex + 1)

    Flickable {
        anchors.fill: parent
        contentWidth: tabs.implicitWidth + 24
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Row {
            id: tabs
            x: 12
            height: parent.height
            Repeater {
                model: bar.labels
                delegate: Item {
                    id: tab
                    required property int index
                    required property string modelData
                    readonly property bool current: index === bar.currentIndex
                    objectName: "tab_" + modelData
                    Accessible.role: Accessible.PageTab
                    Accessible.name: modelData
                    Accessible.selected: current
                    Accessible.onPressAction: bar.currentIndex = tab.index
                    width: label.implicitWidth + 32
                    height: tabs.height

                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: Units.smallSpacing
                        radius: Units.highlightRadius
                        color: hover.hovered && !tab.current ? Theme.controlHover : "transparent"
                    }
                    PlainText {
                        id: label
                        anchors.centerIn: parent
                        text: tab.modelData
                        color: tab.current ? Theme.accent : Theme.muted
                        font: Theme.textStyle(Theme.labelSize, tab.current ? Theme.boldWeight : Theme.mediumWeight)
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: parent.width - 16
                        height: 3
                        radius: height / 2
                        visible: tab.current
                        color: Theme.accent
                    }
                    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
                    TapHandler { onTapped: bar.currentIndex = tab.index }
                }
            }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Units.hairline
        color: Theme.hairline
    }
    Rectangle {
        anchors.fill: parent
        color: "transparent"
        radius: Units.smallRadius
        border.width: bar.activeFocus ? 2 : 0
        border.color: Theme.accent
    }
}

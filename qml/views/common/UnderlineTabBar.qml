import QtQuick
import Brindle

// A row of tabs (developer panel, media picker): the labels in a row that scrolls sideways when
// the window is narrow, the current one underlined. Left and Right move between tabs while it has the focus.
//   labels: the tab labels.   currentIndex: the tab shown (two-way).
Item {
    id: bar

    property var labels: []
    property int currentIndex: 0

    readonly property var colors: Providers.themeProvider.desktop

    implicitHeight: 44
    activeFocusOnTab: true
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
                    width: label.implicitWidth + 32
                    height: tabs.height

                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: 4
                        radius: 10
                        color: hover.hovered && !tab.current ? bar.colors.controlHover : "transparent"
                    }
                    PlainText {
                        id: label
                        anchors.centerIn: parent
                        text: tab.modelData
                        color: tab.current ? bar.colors.accent : bar.colors.muted
                        font: Providers.themeProvider.ui(14, tab.current ? Font.Bold : Font.Medium)
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: parent.width - 16
                        height: 3
                        radius: 1.5
                        visible: tab.current
                        color: bar.colors.accent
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
        height: 1
        color: bar.colors.hairline
    }
    Rectangle {
        anchors.fill: parent
        color: "transparent"
        radius: 8
        border.width: bar.activeFocus ? 2 : 0
        border.color: bar.colors.accent
    }
}

import QtQuick
import Brindle

// One row of a phone settings card: the tinted icon, a semi-bold title over a muted subtitle of
// up to two lines, and a chevron, or the switch of a toggle row. A tap anywhere on the row, or
// Enter or Space with the keyboard focus, taps it.
//   icon, iconTint, title, subtitle: what the row shows (plain text).
//   hasSwitch, switchOn: the switch in place of the chevron.
//   signal tapped()
Item {
    id: row

    property string icon
    property color iconTint: "#7C6FF0"
    property string title
    property string subtitle
    property bool hasSwitch: false
    property bool switchOn: false

    signal tapped()

    readonly property var colors: Providers.themeProvider.desktop

    width: parent ? parent.width : 0
    implicitHeight: Math.max(68, texts.implicitHeight + 24)
    activeFocusOnTab: true
    Keys.onReturnPressed: row.tapped()
    Keys.onEnterPressed: row.tapped()
    Keys.onSpacePressed: row.tapped()
    Accessible.role: hasSwitch ? Accessible.CheckBox : Accessible.Button
    Accessible.name: title
    Accessible.description: subtitle
    Accessible.checkable: hasSwitch
    Accessible.checked: switchOn

    Rectangle {
        anchors.fill: parent
        anchors.margins: 4
        radius: 16
        color: row.colors.ink
        opacity: mouse.pressed ? 0.08 : mouse.containsMouse || row.activeFocus ? 0.04 : 0
        Behavior on opacity { NumberAnimation { duration: 90 } }
    }

    SettingIcon {
        id: badge
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        icon: row.icon
        tint: row.iconTint
    }

    Column {
        id: texts
        anchors.left: badge.right
        anchors.leftMargin: 12
        anchors.right: trailing.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        PlainText {
            width: parent.width
            text: row.title
            elide: Text.ElideRight
            maximumLineCount: 1
            color: row.colors.ink
            font: Providers.themeProvider.ui(15, Font.DemiBold)
        }
        PlainText {
            width: parent.width
            visible: text !== ""
            text: row.subtitle
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            maximumLineCount: 2
            color: row.colors.muted
            font: Providers.themeProvider.ui(12.5)
        }
    }

    Item {
        id: trailing
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        width: row.hasSwitch ? toggle.width : chevron.width
        height: 24

        VeskSwitch {
            id: toggle
            objectName: "settingSwitch"
            anchors.centerIn: parent
            visible: row.hasSwitch
            checked: row.switchOn
        }
        MaterialIcon {
            id: chevron
            anchors.centerIn: parent
            visible: !row.hasSwitch
            name: "chevron_right"
            size: 20
            color: row.colors.muted
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: row.tapped()
    }
}

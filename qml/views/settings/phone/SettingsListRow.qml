import QtQuick
import Brindle

// One row of a phone settings card: the tinted icon, a semi-bold title over a muted subtitle of
// up to two lines, and a chevron, or the switch of a toggle row. A tap anywhere on the row, or
// Enter or Space with the keyboard focus (shown by the focus ring), taps it.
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

    width: parent ? parent.width : 0
    implicitHeight: Math.max(Units.phoneRowHeight, texts.implicitHeight + 2 * Units.largeSpacing)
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
        id: highlight
        anchors.fill: parent
        anchors.margins: Units.smallSpacing
        radius: Units.largeRadius
        color: Theme.ink
        opacity: mouse.pressed ? 0.08 : mouse.containsMouse || row.activeFocus ? 0.04 : 0
        Behavior on opacity { NumberAnimation { duration: Units.hoverDuration } }
    }
    FocusRing {
        anchors.fill: highlight
        cornerRadius: highlight.radius
        shown: row.activeFocus
    }

    SettingIcon {
        id: badge
        anchors.left: parent.left
        anchors.leftMargin: Units.largeSpacing
        anchors.verticalCenter: parent.verticalCenter
        icon: row.icon
        tint: row.iconTint
    }

    Column {
        id: texts
        anchors.left: badge.right
        anchors.leftMargin: Units.largeSpacing
        anchors.right: trailing.left
        anchors.rightMargin: Units.textSpacing
        anchors.verticalCenter: parent.verticalCenter
        spacing: Units.tinySpacing

        PlainText {
            width: parent.width
            text: row.title
            elide: Text.ElideRight
            maximumLineCount: 1
            color: Theme.ink
            font: Theme.textStyle(Theme.subtitleSize, Theme.strongWeight)
        }
        PlainText {
            width: parent.width
            visible: text !== ""
            text: row.subtitle
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            maximumLineCount: 2
            color: Theme.muted
            font: Theme.textStyle(Theme.detailSize, Theme.normalWeight)
        }
    }

    Item {
        id: trailing
        anchors.right: parent.right
        anchors.rightMargin: Units.itemSpacing
        anchors.verticalCenter: parent.verticalCenter
        width: row.hasSwitch ? toggle.width : chevron.width
        height: 24

        SwitchTrack {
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
            size: Units.iconSize
            color: Theme.muted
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

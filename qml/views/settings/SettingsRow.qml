import QtQuick
import Brindle

// One 52-pixel row of the settings panel: the icon in a small tile, the title over the subtitle,
// and at the end a switch (when `hasSwitch`) or the trailing text and a chevron. It highlights
// under the pointer or with the keyboard focus (Tab; Enter or Space taps it), and more while
// pressed; a disabled row is dimmed and takes no taps.
//   icon, title, subtitle, trailingText: texts (plain).   hasSwitch, switchOn: the switch.
//   signal tapped()
Item {
    id: row

    property string icon
    property string title
    property string subtitle
    property string trailingText
    property bool hasSwitch: false
    property bool switchOn: false

    signal tapped()

    readonly property var colors: Providers.themeProvider.desktop
    readonly property string face: Providers.themeProvider.fontFamily

    implicitHeight: 52
    opacity: enabled ? 1 : 0.45
    activeFocusOnTab: enabled
    Keys.onReturnPressed: row.tapped()
    Keys.onEnterPressed: row.tapped()
    Keys.onSpacePressed: row.tapped()
    Accessible.role: hasSwitch ? Accessible.CheckBox : Accessible.Button
    Accessible.name: title
    Accessible.checkable: hasSwitch
    Accessible.checked: switchOn

    // The separator from the row above: inset under the text, absent on a section's first row.
    Rectangle {
        visible: row.y > 0
        x: 56
        width: row.width - 56 - 12
        height: 1
        color: row.colors.hairline
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: 3
        radius: 10
        color: row.colors.accent
        opacity: mouse.pressed ? 0.16 : mouse.containsMouse || row.activeFocus ? 0.08 : 0
        Behavior on opacity { NumberAnimation { duration: 90 } }
    }

    Rectangle {
        id: tile
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 30
        height: 30
        radius: 9
        color: row.colors.controlFill
        MaterialIcon { anchors.centerIn: parent; name: row.icon; size: 18; color: row.colors.accent }
    }

    Column {
        anchors.left: tile.right
        anchors.leftMargin: 14
        anchors.right: trailing.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 1

        PlainText {
            width: parent.width
            text: row.title
            elide: Text.ElideRight
            maximumLineCount: 1
            font.family: row.face
            font.pixelSize: 14
            font.weight: Font.Medium
            color: row.colors.ink
        }
        PlainText {
            width: parent.width
            visible: text !== ""
            text: row.subtitle
            elide: Text.ElideRight
            maximumLineCount: 1
            font.family: row.face
            font.pixelSize: 12
            color: row.colors.muted
        }
    }

    Row {
        id: trailing
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        VeskSwitch {
            objectName: "settingSwitch"
            anchors.verticalCenter: parent.verticalCenter
            visible: row.hasSwitch
            checked: row.switchOn
        }
        PlainText {
            anchors.verticalCenter: parent.verticalCenter
            visible: !row.hasSwitch && text !== ""
            text: row.trailingText
            font.family: row.face
            font.pixelSize: 13
            color: row.colors.muted
        }
        MaterialIcon {
            anchors.verticalCenter: parent.verticalCenter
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
        onClicked: row.tapped()
    }
}

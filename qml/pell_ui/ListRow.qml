import QtQuick
import Brindle

// One row of a list box: the icon in a small tile (or another leading item), the title over the
// subtitle, and at the end the trailing text and a chevron (or other trailing items). It
// highlights under the pointer, more while pressed, and with the keyboard focus shows the focus
// ring too (Tab; Enter or Space taps it). A disabled row is dimmed and takes no taps.
//   icon, title, subtitle, trailingText: texts (plain); the title is the accessible name.
//   leading, trailing: items placed before the texts and at the row's end.
//   showChevron: the chevron at the end.     titleWeight: the title's weight.
//   divided: the hairline above the row (every row but a box's first); dividerStart and
//   dividerEnd: how far it stays from the row's left and right edges.
//   leadingInset, trailingInset: the room before the leading and after the trailing items.
//   signal tapped()
Item {
    id: row

    property string icon
    property string title
    property string subtitle
    property string trailingText
    property bool showChevron: true
    property int titleWeight: Theme.mediumWeight
    property alias leading: leadingSlot.data
    property alias trailing: trailingSlot.data
    property bool divided: y > 0
    property real leadingInset: Units.largeSpacing
    property real trailingInset: Units.largeSpacing
    property real dividerStart: leadingInset + Units.iconTileSize + Units.itemSpacing
    property real dividerEnd: Units.largeSpacing

    signal tapped()

    implicitHeight: Units.rowHeight
    opacity: enabled ? 1 : 0.45
    activeFocusOnTab: enabled
    Keys.onReturnPressed: row.tapped()
    Keys.onEnterPressed: row.tapped()
    Keys.onSpacePressed: row.tapped()
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.description: subtitle
    Accessible.onPressAction: row.tapped()

    Rectangle {
        visible: row.divided
        x: row.dividerStart
        width: row.width - row.dividerStart - row.dividerEnd
        height: Units.hairline
        color: Theme.hairline
    }

    Rectangle {
        id: highlight
        anchors.fill: parent
        anchors.margins: Units.hairSpacing
        radius: Units.highlightRadius
        color: Theme.accent
        opacity: mouse.pressed ? 0.16 : mouse.containsMouse || row.activeFocus ? 0.08 : 0
        Behavior on opacity { NumberAnimation { duration: Units.hoverDuration } }
    }
    FocusRing {
        anchors.fill: highlight
        cornerRadius: highlight.radius
        shown: row.activeFocus
    }

    Row {
        id: leadingSlot
        anchors.left: parent.left
        anchors.leftMargin: row.leadingInset
        anchors.verticalCenter: parent.verticalCenter

        Rectangle {
            visible: row.icon !== ""
            width: Units.iconTileSize
            height: Units.iconTileSize
            radius: Units.tileRadius
            color: Theme.controlFill
            MaterialIcon { anchors.centerIn: parent; name: row.icon; size: Units.smallIconSize; color: Theme.accent }
        }
    }

    Column {
        anchors.left: leadingSlot.right
        anchors.leftMargin: Units.itemSpacing
        anchors.right: trailingSlot.left
        anchors.rightMargin: Units.textSpacing
        anchors.verticalCenter: parent.verticalCenter
        spacing: Units.hairline

        PlainText {
            width: parent.width
            text: row.title
            elide: Text.ElideRight
            maximumLineCount: 1
            font.family: Theme.fontFamily
            font.pixelSize: Theme.labelSize
            font.weight: row.titleWeight
            color: Theme.ink
        }
        PlainText {
            width: parent.width
            visible: text !== ""
            text: row.subtitle
            elide: Text.ElideRight
            maximumLineCount: 1
            font.family: Theme.fontFamily
            font.pixelSize: Theme.smallSize
            color: Theme.muted
        }
    }

    Row {
        id: trailingSlot
        anchors.right: parent.right
        anchors.rightMargin: row.trailingInset
        anchors.verticalCenter: parent.verticalCenter
        spacing: Units.smallSpacing

        PlainText {
            anchors.verticalCenter: parent.verticalCenter
            visible: text !== ""
            text: row.trailingText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodySize
            color: Theme.muted
        }
        MaterialIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: row.showChevron
            name: "chevron_right"
            size: Units.iconSize
            color: Theme.muted
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: row.tapped()
    }
}

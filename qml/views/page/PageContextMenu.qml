import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Brindle

// The page's own menu in the browser's look: a card at the pointer on the desktop, a sheet along
// the page's bottom edge in the phone layout. The page host decides the entries and carries out the
// one chosen; this only shows them. A line parts each group of entries from the next.
//   menu: the page host's PageMenu.   area: the page area it is placed in.   phone: the sheet.
Popup {
    id: popup

    property PageMenu menu
    property Item area
    property bool phone: false

    readonly property var theme: Providers.themeProvider
    readonly property var colors: theme.desktop
    readonly property var l10n: Providers.l10nProvider.state
    readonly property real rowHeight: phone ? 46 : 32
    readonly property real margin: 8
    readonly property real cornerRadius: phone ? 20 : 12

    objectName: "pageMenuPopup"
    parent: area
    onClosed: if (popup.menu) popup.menu.close()
    Component.onCompleted: if (popup.menu && popup.menu.open) popup.open()

    Connections {
        target: popup.menu
        function onMenuChanged() {
            if (popup.menu.open)
                popup.open()
            else
                popup.close()
        }
    }

    width: phone ? (area ? area.width - 2 * margin : 0) : 248
    x: !area || !menu ? 0
       : phone ? margin : Math.max(margin, Math.min(menu.position.x, area.width - width - margin))
    // Below the pointer where it fits, else above it; the sheet sits on the bottom edge.
    y: !area || !menu ? 0
       : phone ? area.height - height - margin
               : (menu.position.y + height + margin <= area.height ? menu.position.y
                                                                    : Math.max(margin, menu.position.y - height))
    padding: 6
    topPadding: phone ? 10 : 6
    bottomPadding: phone ? 10 : 6
    // Modal, so that the window's own Escape shortcut gives way; no dim on the desktop, as a
    // context menu darkens nothing.
    modal: true
    dim: phone
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    T.Overlay.modal: Rectangle {
        color: popup.theme.isDark ? Qt.rgba(0.04, 0.03, 0.07, 0.55) : Qt.rgba(0.16, 0.12, 0.28, 0.22)
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 100; easing.type: Easing.OutCubic }
    }

    // Opaque, as the dialogs are: the page must not show through the entries.
    background: Item {
        PanelShadow {
            anchors.fill: parent
            radius: popup.cornerRadius
            reach: popup.phone ? 18 : 14
            offset: popup.phone ? -2 : 4
            color: popup.colors.shadow
        }
        Rectangle {
            anchors.fill: parent
            radius: popup.cornerRadius
            color: popup.theme.app.dialog
            border.width: 1
            border.color: popup.colors.hairline
        }
    }

    contentItem: Column { // qmllint disable deferred-property-id
        objectName: "pageMenu"
        spacing: 0

        Repeater {
            model: popup.menu ? popup.menu.entries : []

            delegate: Column {
                id: entry
                required property var modelData
                required property int index
                readonly property bool groupStart: index > 0
                                                   && popup.menu.entries[index - 1].group !== modelData.group
                width: parent.width

                Rectangle {
                    visible: entry.groupStart
                    width: parent.width
                    height: 9
                    color: "transparent"
                    Rectangle {
                        anchors.centerIn: parent
                        width: parent.width - 12
                        height: 1
                        color: popup.colors.hairline
                    }
                }

                Rectangle {
                    objectName: "pageMenu_" + entry.modelData.name
                    width: parent.width
                    height: popup.rowHeight
                    radius: 8
                    enabled: entry.modelData.enabled
                    Accessible.role: Accessible.MenuItem
                    Accessible.name: rowLabel.text
                    Accessible.onPressAction: popup.menu.choose(entry.modelData.name)
                    color: hover.containsMouse && enabled ? Qt.rgba(0.49, 0.44, 0.94, 0.14) : "transparent"

                    MaterialIcon {
                        id: icon
                        anchors.left: parent.left
                        anchors.leftMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        name: PageMenuTexts.icon(entry.modelData.name)
                        size: popup.phone ? 20 : 17
                        color: popup.theme.muted
                        opacity: parent.enabled ? 1 : 0.4
                    }

                    PlainText {
                        id: rowLabel
                        anchors.left: icon.right
                        anchors.leftMargin: 10
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        text: PageMenuTexts.label(popup.l10n.t(PageMenuTexts.textKey(entry.modelData.name)),
                                                  popup.menu.query)
                        elide: Text.ElideRight
                        color: popup.theme.ink
                        opacity: parent.enabled ? 1 : 0.4
                        font: popup.theme.ui(popup.phone ? 15 : 13)
                    }

                    MouseArea {
                        id: hover
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: popup.menu.choose(entry.modelData.name)
                    }
                }
            }
        }
    }
}

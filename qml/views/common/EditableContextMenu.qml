import QtQuick
import QtQuick.Controls.Basic
import Brindle

// The context menu of the chrome's text fields: cut, copy, paste and select all, each enabled
// as the field's selection and the clipboard allow. Works on TextInput, TextField and TextEdit.
//   target: the field.   openAt(x, y): opens at that point of the field (the pointer, or the
//   cursor for the context-menu key).
Menu {
    id: menu

    // A TextInput or a TextEdit: they share these members but no base type.
    property var target
    readonly property var l10n: Providers.l10nProvider.state
    readonly property bool masked: target && target.echoMode !== undefined && target.echoMode !== TextInput.Normal
    readonly property bool readOnly: target ? target.readOnly : true
    readonly property bool hasSelection: target ? target.selectedText.length > 0 : false

    function openAt(x, y) {
        menu.target.forceActiveFocus()
        // The field keeps its selection while the menu has the keyboard.
        keptSelection = menu.target.persistentSelection
        menu.target.persistentSelection = true
        menu.popup(menu.target, x, y)
    }

    property bool keptSelection: false
    onClosed: if (menu.target) menu.target.persistentSelection = keptSelection

    component Entry: MenuItem {
        id: entry
        objectName: "contextMenu_" + entryName
        property string entryName
        contentItem: PlainText {
            leftPadding: Units.smallSpacing
            text: entry.text
            color: Theme.text
            opacity: entry.enabled ? 1 : 0.4
            font: Theme.textStyle(Theme.bodySize, Theme.normalWeight)
        }
        background: Rectangle {
            implicitWidth: 180
            implicitHeight: 32
            radius: Units.smallRadius
            color: entry.highlighted ? Qt.rgba(0.49, 0.44, 0.94, 0.14) : "transparent"
        }
    }

    background: Rectangle {
        implicitWidth: 196
        radius: Units.mediumRadius
        color: Theme.cardSurface
        border.width: Units.hairline
        border.color: Theme.hairline
    }
    padding: Units.compactSpacing
    // Modal, so that the window's own Escape shortcut gives way and Escape closes the menu; no dim,
    // as a context menu darkens nothing.
    modal: true
    dim: false

    Entry {
        entryName: "cut"
        text: menu.l10n.t("cut", "Cut")
        enabled: EditableMenuRules.canCut(menu.hasSelection, menu.readOnly, menu.masked)
        onTriggered: menu.target.cut()
    }
    Entry {
        entryName: "copy"
        text: menu.l10n.t("copy", "Copy")
        enabled: EditableMenuRules.canCopy(menu.hasSelection, menu.masked)
        onTriggered: menu.target.copy()
    }
    Entry {
        entryName: "paste"
        text: menu.l10n.t("paste", "Paste")
        enabled: EditableMenuRules.canPaste(menu.target ? menu.target.canPaste : false, menu.readOnly)
        onTriggered: menu.target.paste()
    }
    Entry {
        entryName: "selectAll"
        text: menu.l10n.t("selectAll", "Select all")
        enabled: EditableMenuRules.canSelectAll(menu.target ? menu.target.length : 0,
                                                menu.target ? menu.target.selectedText.length : 0)
        onTriggered: menu.target.selectAll()
    }
}

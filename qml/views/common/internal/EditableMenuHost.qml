import QtQuick
import Brindle

// Holds a text field's context menu; the field's trigger loads it the first time the menu is
// asked for.
//   field: the text field.   openAt(x, y): opens the menu at that point of the field.
Item {
    id: host

    required property Item field

    function openAt(x, y) {
        menu.openAt(x, y)
    }

    EditableContextMenu {
        id: menu
        objectName: "editableContextMenu"
        target: host.field
    }
}

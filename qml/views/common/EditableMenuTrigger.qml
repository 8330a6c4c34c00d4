import QtQuick

// Gives a text field the chrome's context menu on a right click. Place it inside the field: it
// fills the field and takes only the right button. The field calls openAtCursor() for the
// context-menu key.
MouseArea {
    id: trigger

    readonly property var field: parent

    // Loaded the first time it is asked for: few fields ever show it, and the controls it is made
    // of are set up only then.
    function open(x, y) {
        if (!menuLoader.item)
            menuLoader.setSource(Qt.resolvedUrl("EditableContextMenu.qml"), {objectName: "editableContextMenu", target: trigger.field})
        menuLoader.item.openAt(x, y) // qmllint disable type
    }

    function openAtCursor() {
        open(field.cursorRectangle.x, field.cursorRectangle.y + field.cursorRectangle.height)
    }

    anchors.fill: parent
    acceptedButtons: Qt.RightButton
    // Part of its field, not a control of its own: the field's context-menu key opens the same menu.
    Accessible.ignored: true
    cursorShape: Qt.IBeamCursor
    onPressed: function (mouse) { trigger.open(mouse.x, mouse.y) }

    Loader {
        id: menuLoader
    }
}

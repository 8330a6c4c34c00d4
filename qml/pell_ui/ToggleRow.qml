import QtQuick
import Brindle

// A list row with a switch at its end: it shows `value`, and a tap anywhere on the row, the
// switch included, asks for the opposite.
//   value: what the switch shows (the setting's stored value).
//   signal toggled(bool value): the value asked for.
ListRow {
    id: row

    property bool value: false

    signal toggled(bool value)

    showChevron: false
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: value
    onTapped: row.toggled(!row.value)

    trailing: SwitchTrack {
        objectName: "settingSwitch"
        anchors.verticalCenter: parent.verticalCenter
        checked: row.value
    }
}

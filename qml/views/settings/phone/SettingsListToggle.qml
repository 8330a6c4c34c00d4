import QtQuick

// A phone settings row with a switch: it shows `value`, and a tap anywhere on the row, the
// switch included, asks for the opposite.
//   value: what the switch shows (the setting's stored value).
//   signal toggled(bool value): the value asked for.
SettingsListRow {
    id: row

    property bool value: false

    signal toggled(bool value)

    hasSwitch: true
    switchOn: value
    onTapped: row.toggled(!row.value)
}

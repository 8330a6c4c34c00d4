pragma ComponentBehavior: Bound

import QtQuick
import Brindle

// The theme card's three choices side by side, light, dark and system, each in its own pastel;
// the one equal to `mode` is selected.
//   mode: "light", "dark" or "system".   labels: {light, dark, system} texts.
//   signal chosen(string mode)
Row {
    id: picker

    property string mode
    property var labels: ({})

    signal chosen(string mode)

    spacing: Units.mediumSpacing

    Repeater {
        model: [{mode: "light", tint: "#FBE3C8"}, {mode: "dark", tint: "#D9DDF6"}, {mode: "system", tint: "#CDEBDD"}]
        ThemeChoice {
            required property var modelData
            objectName: "themeChoice_" + modelData.mode
            width: (picker.width - 2 * picker.spacing) / 3
            label: picker.labels[modelData.mode] || ""
            tint: modelData.tint
            selected: picker.mode === modelData.mode
            onTapped: picker.chosen(modelData.mode)
        }
    }
}

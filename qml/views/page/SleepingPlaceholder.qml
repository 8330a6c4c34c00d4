import QtQuick
import Brindle

// What the page host shows instead of a web view while the active tab is asleep: a moon on
// the backdrop, nothing else. No properties, no signals.
Item {
    id: placeholder

    Accessible.role: Accessible.Pane
    Accessible.name: "Sleeping tab"

    OutlineIcon {
        anchors.centerIn: parent
        name: "bedtime"
        size: 48
        color: Providers.themeProvider.muted
    }
}

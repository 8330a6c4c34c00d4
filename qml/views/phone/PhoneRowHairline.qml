import QtQuick
import Brindle

// The thin line between two rows of a home board card, indented past the row's icon.
Rectangle {
    x: 58
    width: (parent ? parent.width : 0) - 72
    height: 1
    color: Providers.themeProvider.desktop.hairline
}

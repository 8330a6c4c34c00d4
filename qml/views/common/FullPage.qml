import QtQuick
import Brindle

// The kit's page frame for the screens that still read the theme's palette through the page
// (history, developer tools): it offers that palette and the font family as before.
PageFrame {
    readonly property var colors: Providers.themeProvider.desktop
    readonly property string face: Theme.fontFamily
}

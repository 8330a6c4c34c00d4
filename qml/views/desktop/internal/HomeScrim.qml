import QtQuick
import Brindle

// The fade at the bottom of the desktop home panel, from transparent into the background, over
// 66 % of the window's height but at most 520 px. Draws only; no input.
//   windowHeight: the height of the window it sits in.
Rectangle {
    property real windowHeight: 0

    height: ChromeLogic.homeScrimHeight(windowHeight)
    gradient: Gradient {
        GradientStop { position: 0; color: "transparent" }
        GradientStop { position: 1; color: Providers.themeProvider.desktop.canvas }
    }
}

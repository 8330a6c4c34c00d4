import QtQuick
import Brindle
import Brindle.Core

// Stands in for the browser shell until it is built: says so plainly.
Item {
    id: page

    readonly property var theme: Providers.themeProvider
    readonly property var l10n: Providers.l10nProvider.state
    readonly property bool desktop: Providers.isDesktopChrome(width)

    PellMeshAtmosphere {
        anchors.fill: parent
        tessellation: 8
    }

    Column {
        anchors.centerIn: parent
        spacing: 18

        SettingsAboutHero {
            anchors.horizontalCenter: parent.horizontalCenter
            title: page.l10n.t("appName")
            subtitle: "The browser shell is coming in a later build."
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: page.desktop ? "Desktop layout" : "Phone layout"
            color: page.theme.muted
            font.family: page.theme.fontFamily
            font.pixelSize: 12
        }
    }
}

import QtQuick
import Brindle

// The about-box header: the bird as the product mark over a title and a subtitle.
Column {
    id: hero

    property string title
    property string subtitle
    readonly property var theme: Providers.themeProvider

    BirdLoader {
        anchors.horizontalCenter: parent.horizontalCenter
        size: 78.4
        label: "BrindleBrowser"
    }
    Item { width: 1; height: 14 }
    PlainText {
        anchors.horizontalCenter: parent.horizontalCenter
        text: hero.title
        color: hero.theme.ink
        font.family: hero.theme.fontFamily
        font.pixelSize: 20
        font.bold: true
        font.letterSpacing: -0.3
    }
    Item { width: 1; height: 4 }
    PlainText {
        anchors.horizontalCenter: parent.horizontalCenter
        text: hero.subtitle
        color: hero.theme.muted
        font.family: hero.theme.fontFamily
        font.pixelSize: 14
        font.bold: true
    }
}

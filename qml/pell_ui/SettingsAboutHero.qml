import QtQuick
import Brindle

// The about-box header: the bird as the product mark over a title and a subtitle.
Column {
    id: hero

    property string title
    property string subtitle

    BirdLoader {
        anchors.horizontalCenter: parent.horizontalCenter
        size: 78.4
        label: "BrindleBrowser"
    }
    Item { width: 1; height: Units.itemSpacing }
    PlainText {
        anchors.horizontalCenter: parent.horizontalCenter
        text: hero.title
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.heroTitleSize
        font.weight: Theme.boldWeight
        font.letterSpacing: -0.3
    }
    Item { width: 1; height: Units.smallSpacing }
    PlainText {
        anchors.horizontalCenter: parent.horizontalCenter
        text: hero.subtitle
        color: Theme.textMuted
        font.family: Theme.fontFamily
        font.pixelSize: Theme.labelSize
        font.weight: Theme.boldWeight
    }
}

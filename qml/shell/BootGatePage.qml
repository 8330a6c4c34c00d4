import QtQuick
import Brindle
import Brindle.Boot

// The first screen: the bird while the database and the language load, or the boot error.
// It reads no preference (the database may not be open) and so keeps its own fixed colours.
Rectangle {
    color: "#F7F5FA"

    BirdLoader {
        anchors.centerIn: parent
        visible: Boot.phase === Boot.Booting
        size: 28
        label: "Loading"
    }

    PlainText {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 560)
        visible: Boot.phase === Boot.Failed
        text: Boot.errorText
        color: "#28313D"
        font.family: "Roboto"
        font.pixelSize: 15
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
}

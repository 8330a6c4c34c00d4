import QtQuick
import Brindle

// A centred column of a large icon, a bold title and a centred text, for a tab with nothing to
// show.
Column {
    id: pane

    property string icon
    property string title
    property string body

    readonly property var colors: Providers.themeProvider.desktop

    spacing: 10
    width: Math.min(parent ? parent.width - 48 : 360, 420)

    MaterialIcon { anchors.horizontalCenter: parent.horizontalCenter; name: pane.icon; size: 48; color: pane.colors.muted }
    PlainText {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: pane.title
        color: pane.colors.ink
        font: Providers.themeProvider.ui(17, Font.Bold)
    }
    PlainText {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: pane.body
        color: pane.colors.muted
        font: Providers.themeProvider.ui(13)
    }
}

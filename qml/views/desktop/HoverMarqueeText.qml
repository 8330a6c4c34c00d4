import QtQuick
import Brindle

// A one-line label that, while hovered, glides back and forth to reveal text that does not
// fit; otherwise the text is cut with an ellipsis.
//   text, font, color: what to draw.
//   hovering: whether the pointer is over the owner (the owner decides what counts as over).
//   scrolling (read-only): the text is wider than the label and is gliding.
Item {
    id: marquee

    property string text
    property font font
    property color color
    property bool hovering: false
    readonly property bool scrolling: ChromeLogic.marqueeRuns(hovering, metrics.advanceWidth, width)

    readonly property real overflow: metrics.advanceWidth - width
    // 0 at the start of the text, 1 at its end.
    property real phase: 0

    implicitWidth: metrics.advanceWidth
    implicitHeight: label.implicitHeight
    clip: true

    TextMetrics {
        id: metrics
        font: marquee.font
        text: marquee.text
    }

    PlainText {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        x: marquee.scrolling ? -marquee.phase * ChromeLogic.marqueeShift(marquee.overflow) : 0
        width: marquee.scrolling ? implicitWidth : marquee.width
        text: marquee.text
        font: marquee.font
        color: marquee.color
        maximumLineCount: 1
        elide: marquee.scrolling ? Text.ElideNone : Text.ElideRight
    }

    SequentialAnimation {
        id: glide
        readonly property int sweepMs: ChromeLogic.marqueeDurationMs(marquee.overflow)

        running: marquee.scrolling
        loops: Animation.Infinite
        NumberAnimation { target: marquee; property: "phase"; to: 1; duration: glide.sweepMs }
        NumberAnimation { target: marquee; property: "phase"; to: 0; duration: glide.sweepMs }
        onRunningChanged: if (!running) marquee.phase = 0
    }
}

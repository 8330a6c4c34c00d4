import QtQuick

// One line of plain text that shrinks to its width, down to 9 pixels, before an ellipsis cuts
// it: titles and labels that should stay whole where they can.
PlainText {
    maximumLineCount: 1
    wrapMode: Text.NoWrap
    elide: Text.ElideRight
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 9
}

import QtQuick

// One Material Design icon, by its ligature name ("arrow_back", "refresh", ...), drawn from the
// embedded icon font.
PlainText {
    property string name
    property real size: 20

    text: name
    font.family: "Material Icons"
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    renderType: Text.QtRendering
}

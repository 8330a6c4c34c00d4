import QtQuick
import QtQuick.Controls.Basic

// A tooltip that shows its text as plain text. The style's own tooltip (and so the attached
// ToolTip.text) would read markup in a locale string or a page title.
ToolTip {
    id: tip

    contentItem: PlainText {
        text: tip.text
        font: tip.font
        wrapMode: Text.Wrap
        color: tip.palette.toolTipText
    }
}

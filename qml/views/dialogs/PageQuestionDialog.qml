import QtQuick
import QtQuick.Controls.Basic

// A themed dialog that belongs to one page: centred over the page area only and not modal to the
// window, so that the chrome (tabs, address field, menu) stays usable while the page waits. The
// page area itself is shaded and held from the pointer by the layer that shows the dialog, which
// builds the dialog for each question and lets it go once the page host has the answer.
//   area: the page area it is centred in.
ThemedDialog {
    id: dialog

    property Item area

    Component.onCompleted: begin()

    parent: area
    modal: false
    dim: false
    // Only Esc dismisses it; a click on the chrome must not answer the page's question.
    closePolicy: Popup.CloseOnEscape
}

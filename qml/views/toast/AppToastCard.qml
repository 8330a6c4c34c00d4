import QtQuick
import QtQuick.Controls.Basic
import Brindle

// One toast card, created and placed by AppToast in the overlay layer of a window: bottom
// centre, 30 px in from every edge, sliding in from the bottom. Pointer input outside the card
// reaches the screen below.
//   message: the text, already localized; kind: AppToast.Success, AppToast.Error or AppToast.Info.
//   actionLabel, action: a button at the end that runs action() (then the card closes); none
//   while the label is empty.
//   signal tapped(): the card was tapped (AppToast then closes it).
Popup {
    id: card

    property string message
    property int kind: AppToast.Info
    property string actionLabel
    property var action: null

    signal tapped()

    objectName: "appToastCard"

    readonly property var look: ({
        [AppToast.Success]: { icon: "check_circle", accent: "#2F9449" },
        [AppToast.Error]: { icon: "error", accent: "#E43837" },
        [AppToast.Info]: { icon: "info", accent: "#4E5CB9" }
    })[kind] || ({ icon: "info", accent: "#4E5CB9" })
    readonly property color accent: look.accent
    readonly property real inset: 30
    // The card never grows wider than a comfortable line, nor past the window's insets.
    readonly property real maxTextWidth: Math.min(520, (parent ? parent.width : 520) - 2 * inset - 36)
                                         - icon.width - row.spacing - (actionButton.visible ? actionButton.width + row.spacing : 0)
    readonly property real finalY: parent ? parent.height - height - inset : 0

    // Above dialogs and menus: a toast reports on whatever is open.
    z: 1000
    modal: false
    dim: false
    focus: false
    closePolicy: Popup.NoAutoClose
    padding: 0
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: finalY

    Component.onCompleted: open()

    enter: Transition {
        NumberAnimation {
            property: "y"
            from: card.parent ? card.parent.height : 0
            to: card.finalY
            duration: 450
            easing.type: Easing.OutCubic
        }
    }

    background: Item { // qmllint disable deferred-property-id
        PanelShadow {
            anchors.fill: parent
            radius: face.radius
            reach: 16
            offset: 6
            color: Qt.rgba(0, 0, 0, 0.26)
        }
        Rectangle {
            id: face
            anchors.fill: parent
            radius: 14
            color: "#2A2440"
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.06)

            // The kind's colour washes in from the left edge, behind the icon.
            Rectangle {
                anchors.fill: parent
                radius: face.radius
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0.22) }
                    GradientStop { position: 0.45; color: Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0) }
                }
            }
        }
    }

    contentItem: Item { // qmllint disable deferred-property-id
        implicitWidth: row.implicitWidth + 36
        implicitHeight: Math.max(label.implicitHeight, 20) + 28

        Accessible.role: Accessible.AlertMessage
        Accessible.name: card.message

        Row {
            id: row
            x: 18
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12

            MaterialIcon {
                id: icon
                anchors.verticalCenter: parent.verticalCenter
                name: card.look.icon
                size: 20
                color: card.accent
            }

            PlainText {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, card.maxTextWidth)
                text: card.message
                color: "white"
                font: Providers.themeProvider.ui(14, Font.Medium)
                lineHeight: 1.35
                wrapMode: Text.Wrap
            }

            Rectangle {
                id: actionButton
                objectName: "toastActionButton"
                anchors.verticalCenter: parent.verticalCenter
                visible: card.actionLabel.length > 0
                width: actionText.implicitWidth + 24
                height: 30
                radius: height / 2
                color: actionMouse.containsMouse ? Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0.45)
                                                 : Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0.3)
                Accessible.role: Accessible.Button
                Accessible.name: card.actionLabel

                PlainText {
                    id: actionText
                    anchors.centerIn: parent
                    text: card.actionLabel
                    color: "white"
                    font: Providers.themeProvider.ui(13, Font.DemiBold)
                }
                MouseArea {
                    id: actionMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        if (typeof card.action === "function")
                            card.action() // qmllint disable type
                        card.tapped()
                    }
                }
            }
        }

        TapHandler {
            onTapped: card.tapped()
        }
    }
}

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
        [AppToast.Success]: { icon: "check_circle", accent: Theme.success },
        [AppToast.Error]: { icon: "error", accent: Theme.danger },
        [AppToast.Info]: { icon: "info", accent: Theme.info }
    })[kind] || ({ icon: "info", accent: Theme.info })
    readonly property color accent: look.accent
    readonly property real inset: 30
    // The card never grows wider than a comfortable line, nor past the window's insets.
    readonly property real maxTextWidth: Math.min(520, (parent ? parent.width : 520) - 2 * inset - 2 * Units.sectionSpacing)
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
            duration: Units.toastDuration
            easing.type: Easing.OutCubic
        }
    }

    background: Item { // qmllint disable deferred-property-id
        PanelShadow {
            anchors.fill: parent
            radius: face.radius
            reach: Theme.toastShadowReach
            offset: Theme.toastShadowOffset
            color: Theme.toastShadow
        }
        Rectangle {
            id: face
            anchors.fill: parent
            radius: Units.boxRadius
            color: Theme.toastFill
            border.width: Units.hairline
            border.color: Theme.toastBorder

            // The kind's colour washes in from the left edge, behind the icon.
            Rectangle {
                anchors.fill: parent
                radius: face.radius
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Theme.alpha(card.accent, 0.22) }
                    GradientStop { position: 0.45; color: Theme.alpha(card.accent, 0) }
                }
            }
        }
    }

    contentItem: Item { // qmllint disable deferred-property-id
        implicitWidth: row.implicitWidth + 2 * Units.sectionSpacing
        implicitHeight: Math.max(label.implicitHeight, Units.iconSize) + 2 * Units.itemSpacing

        Accessible.role: Accessible.AlertMessage
        Accessible.name: card.message

        Row {
            id: row
            x: Units.sectionSpacing
            anchors.verticalCenter: parent.verticalCenter
            spacing: Units.largeSpacing

            MaterialIcon {
                id: icon
                anchors.verticalCenter: parent.verticalCenter
                name: card.look.icon
                size: Units.iconSize
                color: card.accent
            }

            PlainText {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, card.maxTextWidth)
                text: card.message
                color: Theme.toastText
                font: Theme.textStyle(Theme.labelSize, Theme.mediumWeight)
                lineHeight: 1.35
                wrapMode: Text.Wrap
            }

            Rectangle {
                id: actionButton
                objectName: "toastActionButton"
                anchors.verticalCenter: parent.verticalCenter
                visible: card.actionLabel.length > 0
                width: actionText.implicitWidth + 2 * Units.largeSpacing
                height: Units.compactButtonHeight
                radius: height / 2
                color: actionMouse.containsMouse ? Theme.alpha(card.accent, 0.45)
                                                 : Theme.alpha(card.accent, 0.3)
                Accessible.role: Accessible.Button
                Accessible.name: card.actionLabel

                PlainText {
                    id: actionText
                    anchors.centerIn: parent
                    text: card.actionLabel
                    color: Theme.toastText
                    font: Theme.textStyle(Theme.bodySize, Theme.strongWeight)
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

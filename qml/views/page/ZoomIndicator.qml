import QtQuick
import Brindle

// The page's zoom while it differs from 100 %: a small chip with the level and a button that
// sets it back.
//   zoom: the page host's PageZoom.   levelFormat: "%1 %".   resetLabel, zoomOutTooltip,
//   zoomInTooltip: the texts.
Item {
    id: indicator

    property var zoom: null
    property string levelFormat: "%1 %"
    property string resetLabel
    property string zoomOutTooltip
    property string zoomInTooltip

    readonly property var theme: Providers.themeProvider
    readonly property var colors: theme.desktop

    implicitWidth: row.implicitWidth + 16
    implicitHeight: 38

    SoftShadow {
        anchors.fill: parent
        color: indicator.colors.shadow
        radius: surface.radius
        blur: 12
        offsetY: 4
    }

    Rectangle {
        id: surface
        anchors.fill: parent
        radius: height / 2
        color: indicator.colors.cardSurface
        border.width: 1
        border.color: indicator.colors.hairline
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 2

        GlassIconButton {
            objectName: "zoomOutButton"
            anchors.verticalCenter: parent.verticalCenter
            size: 26
            flat: true
            icon: "remove"
            tooltip: indicator.zoomOutTooltip
            onClicked: indicator.zoom.zoomOut()
        }
        PlainText {
            objectName: "zoomLevel"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(implicitWidth, 46)
            horizontalAlignment: Text.AlignHCenter
            text: indicator.zoom ? indicator.levelFormat.arg(indicator.zoom.percent) : ""
            font: indicator.theme.ui(13, 600)
            color: indicator.colors.ink
        }
        GlassIconButton {
            objectName: "zoomInButton"
            anchors.verticalCenter: parent.verticalCenter
            size: 26
            flat: true
            icon: "add"
            tooltip: indicator.zoomInTooltip
            onClicked: indicator.zoom.zoomIn()
        }

        Rectangle {
            objectName: "zoomResetButton"
            anchors.verticalCenter: parent.verticalCenter
            width: resetText.implicitWidth + 20
            height: 26
            radius: height / 2
            color: resetHover.hovered ? Qt.rgba(indicator.colors.accent.r, indicator.colors.accent.g, indicator.colors.accent.b, 0.2)
                                      : Qt.rgba(indicator.colors.accent.r, indicator.colors.accent.g, indicator.colors.accent.b, 0.1)
            Behavior on color { ColorAnimation { duration: 90 } }
            Accessible.role: Accessible.Button
            Accessible.name: indicator.resetLabel

            PlainText {
                id: resetText
                anchors.centerIn: parent
                text: indicator.resetLabel
                font: indicator.theme.ui(12.5, 600)
                color: indicator.colors.accent
            }
            HoverHandler { id: resetHover; cursorShape: Qt.PointingHandCursor }
            MouseArea {
                anchors.fill: parent
                onClicked: indicator.zoom.reset()
            }
        }
    }
}

import QtQuick
import Brindle

// One favourite tile of the desktop home panel: a square tile over a one-line label that
// shrinks (down to 9 px) to fit. An ordinary tile shows the monogram on a gradient of the
// label's pastel; the add tile shows a plus in the accent colour. The tile lifts while hovered.
//   label, monogram: from DesktopHomeModel.favoriteTiles (or the add label).
//   isAdd: the add tile.     hovered (read-only).
//   signals activated() (tap), menuRequested(point) (right click or long press, at that point of
//   the tile; never for the add tile).
Item {
    id: well

    property string label
    property string monogram
    property bool isAdd: false
    readonly property bool hovered: hover.hovered

    signal activated()
    signal menuRequested(point at)

    readonly property var theme: Providers.themeProvider
    readonly property var colors: theme.desktop
    readonly property real tileSize: 64

    implicitWidth: 84
    implicitHeight: tileSize + 28
    Accessible.role: Accessible.Button
    Accessible.name: label

    Item {
        id: lifted
        width: parent.width
        height: parent.height
        y: well.hovered ? -3 : 0
        Behavior on y { NumberAnimation { duration: 110; easing.type: Easing.OutCubic } }

        SoftShadow {
            visible: !well.isAdd
            x: tile.x
            y: tile.y
            width: tile.width
            height: tile.height
            radius: tile.radius
            color: well.colors.shadow
            blur: well.hovered ? 14 : 9
            offsetY: well.hovered ? 6 : 3
        }

        Rectangle {
            id: tile
            objectName: "favoriteTile"
            anchors.horizontalCenter: parent.horizontalCenter
            width: well.tileSize
            height: well.tileSize
            radius: 20
            border.width: well.isAdd ? 1.5 : 1
            border.color: well.isAdd
                ? Qt.rgba(well.colors.accent.r, well.colors.accent.g, well.colors.accent.b, well.hovered ? 0.9 : 0.5)
                : well.colors.hairline
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: well.isAdd
                        ? (well.hovered ? Qt.rgba(well.colors.accent.r, well.colors.accent.g, well.colors.accent.b, 0.10) : "transparent")
                        : ChromeLogic.favoriteTileTop(well.label, well.colors.isDark, well.hovered)
                }
                GradientStop {
                    position: 1
                    color: well.isAdd
                        ? (well.hovered ? Qt.rgba(well.colors.accent.r, well.colors.accent.g, well.colors.accent.b, 0.10) : "transparent")
                        : ChromeLogic.favoriteTileBase(well.colors.isDark, well.hovered)
                }
            }

            PlainText {
                anchors.centerIn: parent
                visible: !well.isAdd
                text: well.monogram
                font: well.theme.ui(25, 700)
                color: well.colors.ink
            }

            MaterialIcon {
                anchors.centerIn: parent
                visible: well.isAdd
                name: "add"
                size: 28
                color: well.colors.accent
            }
        }

        PlainText {
            objectName: "favoriteLabel"
            anchors.top: tile.bottom
            anchors.topMargin: 8
            anchors.horizontalCenter: parent.horizontalCenter
            width: well.width - 4
            horizontalAlignment: Text.AlignHCenter
            text: well.label
            font: well.theme.ui(12, 500)
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 9
            elide: Text.ElideRight
            maximumLineCount: 1
            color: well.hovered ? well.colors.ink : well.colors.muted
        }
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: function (mouse) {
            if (mouse.button === Qt.RightButton) {
                if (!well.isAdd)
                    well.menuRequested(Qt.point(mouse.x, mouse.y))
            } else {
                well.activated()
            }
        }
        onPressAndHold: function (mouse) { if (!well.isAdd) well.menuRequested(Qt.point(mouse.x, mouse.y)) }
    }
}

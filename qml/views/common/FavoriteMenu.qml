import QtQuick
import QtQuick.Controls.Basic
import Brindle

// The menu of one favourite, on a right click or a long press: open it, or remove it (the
// shell then offers to undo). Loaded the first time it is asked for.
//   openLabel, removeLabel: the texts.
//   openFor(favorite, item, point): opens for `favorite` ({id, url, ...}) at `point` of `item`.
//   signals openChosen(url), removeChosen(favoriteId): after the menu has closed.
Menu {
    id: menu

    signal openChosen(string url)
    signal removeChosen(var favoriteId)

    readonly property var theme: Providers.themeProvider
    readonly property var colors: theme.desktop
    property string openLabel
    property string removeLabel
    property var favorite: null
    property var chosen: null

    function openFor(favorite, item, point) {
        menu.favorite = favorite;
        chosen = null;
        popup(item, point.x, point.y);
    }

    onClosed: {
        const run = chosen;
        chosen = null;
        if (run)
            run(menu.favorite);
    }

    objectName: "favoriteMenu"
    padding: 6
    background: Item {
        implicitWidth: 180

        PanelShadow {
            anchors.fill: parent
            radius: 12
            reach: 14
            offset: 4
            color: menu.colors.shadow
        }
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: menu.colors.cardSurface
            border.width: 1
            border.color: menu.colors.hairline
        }
    }
    delegate: MenuItem {
        id: menuItem
        objectName: "favoriteMenuItem"
        implicitHeight: 36
        Accessible.name: menuItem.text
        contentItem: PlainText {
            leftPadding: 8
            text: menuItem.text
            color: menu.theme.ink
            font: menu.theme.ui(13)
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: 8
            color: menuItem.highlighted ? menu.colors.controlActive : "transparent"
        }
    }

    // Both items only remember their choice: it runs once the menu has closed.
    Action {
        text: menu.openLabel
        onTriggered: menu.chosen = favorite => menu.openChosen(favorite.url)
    }
    Action {
        text: menu.removeLabel
        onTriggered: menu.chosen = favorite => menu.removeChosen(favorite.id)
    }
}

import QtQuick
import Brindle

// The filter lists the ad blocker applies besides its own rules: one card per list with its
// rule count, its last update, "Update now" and "Remove", and a field to add a list by its
// address. A full page over the browser, opened from either settings layout.
PageFrame {
    id: page

    readonly property var controller: Providers.filterListsProvider
    readonly property var lists: controller.model

    title: page.l10n.t("filterLists", "Filter lists")

    Connections {
        target: page.controller
        function onErrorReported(message) { AppToast.error(page, message) }
    }

    function updatedText(card) {
        if (card.updating)
            return page.l10n.t("filterListUpdating", "Updating…")
        if (card.lastUpdated <= 0)
            return page.l10n.t("filterListNeverUpdated", "Not downloaded yet")
        return page.l10n.t("filterListUpdated", "Updated") + " "
               + new Date(card.lastUpdated).toLocaleString(Qt.locale(), Locale.ShortFormat)
    }

    function addList() {
        if (addressField.text.trim() === "")
            return
        page.controller.addByAddress(addressField.text)
        addressField.text = ""
    }

    PageColumn {
        id: content


        Card {
            objectName: "filterListAddCard"
            width: parent.width
            height: addColumn.implicitHeight + 28
            Column {
                id: addColumn
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: Units.itemSpacing
                spacing: Units.textSpacing
                PlainText {
                    width: parent.width
                    text: page.l10n.t("filterListsSubtitle", "Lists of ads and trackers the ad blocker also refuses")
                    wrapMode: Text.WordWrap
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.bodySize
                    color: Theme.muted
                }
                ThemedTextField {
                    id: addressField
                    objectName: "filterListAddressField"
                    width: parent.width
                    label: page.l10n.t("filterListAddress", "Address of a filter list (https)")
                    placeholder: "https://"
                    field.onAccepted: page.addList()
                }
                TextButton {
                    objectName: "filterListAddButton"
                    anchors.right: parent.right
                    emphasised: true
                    icon: "add"
                    text: page.l10n.t("filterListAdd", "Add list")
                    onClicked: page.addList()
                }
            }
        }

        Card {
            objectName: "filterListsEmpty"
            visible: page.lists.count === 0
            width: parent.width
            height: 120
            Column {
                anchors.centerIn: parent
                width: parent.width - 40
                spacing: Units.mediumSpacing
                PlainText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: page.l10n.t("filterListsEmpty", "No filter lists")
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.headingSize
                    font.weight: Theme.boldWeight
                    color: Theme.ink
                }
                PlainText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: page.l10n.t("filterListsEmptySubtitle", "Add one by its address; the built-in rules keep working without")
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.bodySize
                    color: Theme.muted
                }
            }
        }

        Repeater {
            model: page.lists

            Card {
                id: card
                // The "id" role is read through the model: "id" cannot be a property name.
                required property var model
                required property string title
                required property string url
                required property int ruleCount
                required property double lastUpdated
                required property bool updating
                objectName: "filterListCard"
                width: content.width
                height: details.y + details.height + actionsRow.height + Units.mediumSpacing
                radius: Units.cardRadius

                Rectangle {
                    id: tile
                    anchors.left: parent.left
                    anchors.leftMargin: Units.itemSpacing
                    anchors.top: parent.top
                    anchors.topMargin: Units.itemSpacing
                    width: Units.smallTileSize
                    height: Units.smallTileSize
                    radius: Units.mediumRadius
                    color: Theme.alpha(Theme.accent, 0.16)
                    MaterialIcon { anchors.centerIn: parent; name: "filter_list"; size: Units.mediumIconSize; color: Theme.accent }
                }
                Column {
                    id: details
                    anchors.left: tile.right
                    anchors.leftMargin: Units.itemSpacing
                    anchors.right: parent.right
                    anchors.rightMargin: Units.itemSpacing
                    y: 12
                    spacing: Units.tinySpacing
                    PlainText {
                        width: parent.width
                        text: card.title
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.labelSize
                        font.weight: Theme.strongWeight
                        color: Theme.ink
                    }
                    PlainText {
                        objectName: "filterListDetails"
                        width: parent.width
                        text: card.ruleCount + " " + page.l10n.t("filterListRules", "rules") + " · " + page.updatedText(card)
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.smallSize
                        color: Theme.muted
                    }
                    PlainText {
                        width: parent.width
                        text: card.url
                        elide: Text.ElideMiddle
                        maximumLineCount: 1
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.overlineSize
                        color: Theme.muted
                    }
                }
                Row {
                    id: actionsRow
                    anchors.right: parent.right
                    anchors.rightMargin: Units.mediumSpacing
                    anchors.top: details.bottom
                    anchors.topMargin: Units.tinySpacing
                    TextButton {
                        objectName: "filterListUpdateButton"
                        text: page.l10n.t("filterListUpdate", "Update now")
                        opacity: card.updating ? 0.5 : 1
                        onClicked: if (!card.updating) page.controller.updateNow(card.model.id)
                    }
                    TextButton {
                        objectName: "filterListRemoveButton"
                        text: page.l10n.t("filterListRemove", "Remove")
                        onClicked: {
                            page.controller.remove(card.model.id)
                            AppToast.info(page, page.l10n.t("filterListRemoved", "Filter list removed"))
                        }
                    }
                }
            }
        }
    }
}

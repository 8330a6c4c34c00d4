import QtQuick
import Brindle

// The filter lists the ad blocker applies besides its own rules: one card per list with its
// rule count, its last update, "Update now" and "Remove", and a field to add a list by its
// address. A full page over the browser, opened from either settings layout.
FullPage {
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

    Flickable {
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 32, 720)
        contentHeight: content.implicitHeight + 24
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content
            width: parent.width
            spacing: 9

            Rectangle {
                objectName: "filterListAddCard"
                width: parent.width
                height: addColumn.implicitHeight + 28
                radius: 20
                color: page.colors.cardSurface
                Column {
                    id: addColumn
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: 14
                    spacing: 10
                    PlainText {
                        width: parent.width
                        text: page.l10n.t("filterListsSubtitle", "Lists of ads and trackers the ad blocker also refuses")
                        wrapMode: Text.WordWrap
                        font.family: page.face
                        font.pixelSize: 13
                        color: page.colors.muted
                    }
                    ThemedTextField {
                        id: addressField
                        objectName: "filterListAddressField"
                        width: parent.width
                        label: page.l10n.t("filterListAddress", "Address of a filter list (https)")
                        placeholder: "https://"
                        field.onAccepted: page.addList()
                    }
                    ThemedDialogButton {
                        objectName: "filterListAddButton"
                        anchors.right: parent.right
                        emphasised: true
                        icon: "add"
                        text: page.l10n.t("filterListAdd", "Add list")
                        onClicked: page.addList()
                    }
                }
            }

            Rectangle {
                objectName: "filterListsEmpty"
                visible: page.lists.count === 0
                width: parent.width
                height: 120
                radius: 20
                color: page.colors.cardSurface
                Column {
                    anchors.centerIn: parent
                    width: parent.width - 40
                    spacing: 8
                    PlainText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: page.l10n.t("filterListsEmpty", "No filter lists")
                        font.family: page.face
                        font.pixelSize: 16
                        font.bold: true
                        color: page.colors.ink
                    }
                    PlainText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: page.l10n.t("filterListsEmptySubtitle", "Add one by its address; the built-in rules keep working without")
                        font.family: page.face
                        font.pixelSize: 13
                        color: page.colors.muted
                    }
                }
            }

            Repeater {
                model: page.lists

                Rectangle {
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
                    height: details.y + details.height + actionsRow.height + 8
                    radius: 18
                    color: page.colors.cardSurface

                    Rectangle {
                        id: tile
                        anchors.left: parent.left
                        anchors.leftMargin: 14
                        anchors.top: parent.top
                        anchors.topMargin: 14
                        width: 40
                        height: 40
                        radius: 12
                        color: Qt.rgba(page.colors.accent.r, page.colors.accent.g, page.colors.accent.b, 0.16)
                        MaterialIcon { anchors.centerIn: parent; name: "filter_list"; size: 22; color: page.colors.accent }
                    }
                    Column {
                        id: details
                        anchors.left: tile.right
                        anchors.leftMargin: 14
                        anchors.right: parent.right
                        anchors.rightMargin: 14
                        y: 12
                        spacing: 2
                        PlainText {
                            width: parent.width
                            text: card.title
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font.family: page.face
                            font.pixelSize: 14
                            font.weight: Font.DemiBold
                            color: page.colors.ink
                        }
                        PlainText {
                            objectName: "filterListDetails"
                            width: parent.width
                            text: card.ruleCount + " " + page.l10n.t("filterListRules", "rules") + " · " + page.updatedText(card)
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font.family: page.face
                            font.pixelSize: 12
                            color: page.colors.muted
                        }
                        PlainText {
                            width: parent.width
                            text: card.url
                            elide: Text.ElideMiddle
                            maximumLineCount: 1
                            font.family: page.face
                            font.pixelSize: 11
                            color: page.colors.muted
                        }
                    }
                    Row {
                        id: actionsRow
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.top: details.bottom
                        anchors.topMargin: 2
                        ThemedDialogButton {
                            objectName: "filterListUpdateButton"
                            text: page.l10n.t("filterListUpdate", "Update now")
                            opacity: card.updating ? 0.5 : 1
                            onClicked: if (!card.updating) page.controller.updateNow(card.model.id)
                        }
                        ThemedDialogButton {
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
}

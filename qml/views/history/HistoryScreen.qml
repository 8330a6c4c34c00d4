import QtQuick
import QtQuick.Controls.Basic
import Brindle

// The visited pages, newest first and grouped by day: a tap opens an entry, its close button
// deletes it, the search field above keeps the entries whose address or title contains its text,
// and "Clear history" deletes the last hour, today, the last seven days or everything after a
// confirmation. Opens over
// the whole window and takes the keyboard, on which the list scrolls; the back button or Escape
// closes it.
//   signal openRequested(string url): an entry was tapped; the shell closes the screen and goes there.
//   signal closeRequested()
FullPage {
    id: screen

    readonly property HistoryController history: Providers.historyProvider
    readonly property bool empty: screen.history.model.count === 0

    signal openRequested(string url)

    title: screen.l10n.t("history")
    barActions: ThemedDialogButton {
        objectName: "historyClearButton"
        visible: !screen.empty
        text: screen.l10n.t("clearHistory")
        onClicked: confirmClear.ask()
    }

    Component.onCompleted: screen.forceActiveFocus()

    HistoryActions {
        id: actions
        history: screen.history
        onCleared: AppToast.info(screen, screen.l10n.t("historyCleared"))
        onErrorReported: function (message) { AppToast.error(screen, message) }
    }

    HistoryDayRows {
        id: dayRows
        history: actions.searching ? actions.results : screen.history.model
        locale: screen.l10n.locale
        todayText: screen.l10n.t("today")
    }

    ClearHistoryDialog {
        id: confirmClear
        objectName: "historyClearDialog"
        onAnswered: function (range) { if (range) actions.clearRange(range) }
    }

    Rectangle {
        id: searchBar
        objectName: "historySearchBar"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 32, 720)
        height: 40
        radius: 20
        visible: !screen.empty
        color: screen.colors.fieldFill
        border.width: 1
        border.color: searchField.activeFocus ? screen.colors.accent : screen.colors.fieldBorder

        MaterialIcon {
            id: searchGlyph
            anchors.left: parent.left
            anchors.leftMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            name: "search"
            size: 18
            color: screen.colors.muted
        }
        InAppTextField {
            id: searchField
            objectName: "historySearchField"
            anchors.left: searchGlyph.right
            anchors.leftMargin: 10
            anchors.right: clearSearch.visible ? clearSearch.left : parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: actions.query
            onTextEdited: actions.query = text
            color: screen.colors.ink
            selectionColor: screen.colors.accent
            font: Providers.themeProvider.ui(14)
            inputMethodHints: Qt.ImhNoAutoUppercase
            Keys.onEscapePressed: function (event) {
                if (actions.searching) {
                    actions.query = ""
                    event.accepted = true
                } else {
                    event.accepted = false
                }
            }

            PlainText {
                anchors.fill: parent
                verticalAlignment: Text.AlignVCenter
                visible: searchField.text.length === 0
                text: screen.l10n.t("searchHistory")
                color: screen.colors.muted
                font: searchField.font
                elide: Text.ElideRight
            }
        }
        MaterialIcon {
            id: clearSearch
            objectName: "historySearchClear"
            Accessible.role: Accessible.Button
            Accessible.name: screen.l10n.t("clearAddress")
            Accessible.onPressAction: actions.query = ""
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            visible: actions.searching
            name: "close"
            size: 18
            color: screen.colors.muted
            TapHandler { onTapped: actions.query = "" }
        }
    }

    PlainText {
        objectName: "historyNoMatches"
        anchors.top: searchBar.bottom
        anchors.topMargin: 32
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 48, 420)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        visible: actions.searching && actions.results.length === 0
        text: screen.l10n.t("historyNoMatches")
        font: Providers.themeProvider.ui(14)
        color: screen.colors.muted
    }

    Column {
        objectName: "historyEmpty"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -32
        width: Math.min(parent.width - 48, 420)
        spacing: 12
        visible: screen.empty

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 72
            height: 72
            radius: 24
            color: screen.colors.controlFill
            border.width: 1
            border.color: screen.colors.hairline
            MaterialIcon { anchors.centerIn: parent; name: "history"; size: 34; color: screen.colors.accent }
        }
        PlainText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: screen.l10n.t("noHistory")
            font: Providers.themeProvider.ui(18, Font.Bold)
            color: screen.colors.ink
        }
        PlainText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: screen.l10n.t("noHistorySubtitle")
            font: Providers.themeProvider.ui(13)
            color: screen.colors.muted
        }
    }

    ListView {
        id: list
        objectName: "historyList"
        anchors.top: searchBar.bottom
        anchors.topMargin: 10
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 32, 720)
        visible: !screen.empty
        focus: true
        clip: true
        spacing: 8
        boundsBehavior: Flickable.StopAtBounds
        model: dayRows.rows

        // Headers and cards are rows of their own, so each keeps its own height in the list. The
        // components stay unbound: the loader creates them, and they read the row they sit in.
        delegate: Loader {
            id: row
            required property var modelData
            width: list.width
            sourceComponent: row.modelData.kind === "day" ? dayHeader : entryCard

            Component {
                id: dayHeader
                HistoryDayHeader { text: row.modelData.text }
            }
            Component {
                id: entryCard
                HistoryCard {
                    title: row.modelData.displayTitle
                    favicon: row.modelData.favicon
                    detail: row.modelData.detail
                    deleteTooltip: screen.l10n.t("delete")
                    onTapped: screen.openRequested(row.modelData.url)
                    onDeleteTapped: actions.remove(row.modelData.id)
                }
            }
        }

        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        function scrollBy(dy) {
            contentY = Math.max(originY, Math.min(contentY + dy, originY + contentHeight - height))
        }

        Keys.onPressed: function (event) {
            const step = 48
            if (event.key === Qt.Key_Down)
                scrollBy(step)
            else if (event.key === Qt.Key_Up)
                scrollBy(-step)
            else if (event.key === Qt.Key_PageDown)
                scrollBy(height - step)
            else if (event.key === Qt.Key_PageUp)
                scrollBy(-(height - step))
            else
                return
            event.accepted = true
        }
    }
}

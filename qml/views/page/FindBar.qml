import QtQuick
import Brindle

// The find bar: the query, the count of matches ("2 of 5"), previous and next, match case and
// close. On the desktop a card under the chrome at the right; in the phone layout a sheet along
// the bottom edge. Enter goes to the next match, Shift+Enter to the previous one, Esc closes.
//   find: the page host's PageFind.   phone: the phone layout's sheet form.
//   placeholder, matchesFormat ("%1 of %2"), noMatches, previousTooltip, nextTooltip,
//   matchCaseTooltip, closeTooltip: the texts.
//   signal closed(): the user closed the bar (the page takes the keyboard back).
Item {
    id: bar

    property var find: null
    property bool phone: false
    property string placeholder
    property string matchesFormat
    property string noMatches
    property string previousTooltip
    property string nextTooltip
    property string matchCaseTooltip
    property string closeTooltip

    signal closed()

    readonly property var theme: Providers.themeProvider
    readonly property var colors: theme.desktop
    readonly property bool failing: bar.find ? FindBarLogic.notFound(bar.find.query, bar.find.answered, bar.find.matchCount) : false
    readonly property real buttonSize: phone ? 36 : 28

    function takeFocus() {
        field.forceActiveFocus()
        field.selectAll()
    }

    // Told first: closing the search takes the bar away.
    function close() {
        bar.closed()
        if (bar.find)
            bar.find.close()
    }

    implicitWidth: phone ? 360 : 440
    implicitHeight: phone ? 64 : 46

    Component.onCompleted: {
        if (bar.find)
            field.text = bar.find.query
        bar.takeFocus()
    }

    Connections {
        target: bar.find
        function onFocusRequested() { bar.takeFocus() }
    }

    SoftShadow {
        anchors.fill: parent
        color: bar.colors.shadow
        radius: surface.radius
        blur: 16
        offsetY: bar.phone ? -2 : 6
    }

    Rectangle {
        id: surface
        anchors.fill: parent
        // The sheet's lower corners sit on the bottom bar.
        anchors.bottomMargin: bar.phone ? -radius : 0
        radius: bar.phone ? 20 : 14
        color: bar.colors.cardSurface
        border.width: 1
        border.color: bar.colors.hairline
    }

    Rectangle {
        id: box
        anchors.left: parent.left
        anchors.right: controls.left
        anchors.leftMargin: bar.phone ? 14 : 8
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        height: bar.phone ? 40 : 32
        radius: height / 2
        color: field.activeFocus ? bar.colors.raisedFill : bar.colors.fieldFill
        border.width: field.activeFocus ? 1.5 : 1
        border.color: bar.failing ? "#E43837" : field.activeFocus ? bar.colors.accent : bar.colors.fieldBorder
        Behavior on border.color { ColorAnimation { duration: 150 } }

        MaterialIcon {
            id: glass
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            name: "search"
            size: 17
            color: bar.colors.muted
        }

        InAppTextField {
            id: field
            objectName: "findInput"
            anchors.left: glass.right
            anchors.leftMargin: 8
            anchors.right: count.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            font: bar.theme.ui(bar.phone ? 15 : 14, 500)
            color: bar.colors.ink
            selectionColor: Qt.rgba(bar.colors.accent.r, bar.colors.accent.g, bar.colors.accent.b, 0.35)
            selectedTextColor: bar.colors.ink
            onTextEdited: if (bar.find) bar.find.query = text
            Keys.onReturnPressed: function (event) { bar.step(event) }
            Keys.onEnterPressed: function (event) { bar.step(event) }
            Keys.onEscapePressed: bar.close()
        }

        PlainText {
            anchors.left: field.left
            anchors.right: field.right
            anchors.verticalCenter: parent.verticalCenter
            visible: field.text.length === 0
            text: bar.placeholder
            font: field.font
            color: bar.colors.muted
            elide: Text.ElideRight
        }

        PlainText {
            id: count
            objectName: "findCount"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: bar.find ? FindBarLogic.matchText(bar.matchesFormat, bar.noMatches, bar.find.query, bar.find.answered,
                                                    bar.find.activeMatch, bar.find.matchCount) : ""
            font: bar.theme.ui(12.5, 500)
            color: bar.failing ? "#E43837" : bar.colors.muted
        }
    }

    Row {
        id: controls
        anchors.right: parent.right
        anchors.rightMargin: bar.phone ? 10 : 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        GlassIconButton {
            objectName: "findPreviousButton"
            size: bar.buttonSize
            flat: true
            icon: "keyboard_arrow_up"
            enabled: bar.find !== null && bar.find.matchCount > 0
            tooltip: bar.previousTooltip
            onClicked: bar.find.findPrevious()
        }
        GlassIconButton {
            objectName: "findNextButton"
            size: bar.buttonSize
            flat: true
            icon: "keyboard_arrow_down"
            enabled: bar.find !== null && bar.find.matchCount > 0
            tooltip: bar.nextTooltip
            onClicked: bar.find.findNext()
        }

        // Match case: a chip that holds the accent while it is on.
        Rectangle {
            id: matchCase
            objectName: "findMatchCase"
            readonly property bool on: bar.find !== null && bar.find.matchCase
            width: bar.buttonSize + 4
            height: bar.buttonSize
            radius: height / 2
            color: on ? Qt.rgba(bar.colors.accent.r, bar.colors.accent.g, bar.colors.accent.b, 0.18)
                      : caseHover.hovered ? ChromeLogic.fillColor(ChromeLogic.Resting, bar.colors.isDark) : "transparent"
            border.width: on ? 1 : 0
            border.color: bar.colors.accent
            Behavior on color { ColorAnimation { duration: 120 } }
            Accessible.role: Accessible.CheckBox
            Accessible.checked: on
            Accessible.name: bar.matchCaseTooltip

            PlainText {
                anchors.centerIn: parent
                text: "Aa"
                font: bar.theme.ui(13, matchCase.on ? 700 : 500)
                color: matchCase.on ? bar.colors.accent : bar.colors.ink
            }
            HoverHandler { id: caseHover; cursorShape: Qt.PointingHandCursor }
            MouseArea {
                id: caseMouse
                anchors.fill: parent
                onClicked: if (bar.find) bar.find.matchCase = !bar.find.matchCase
            }
            PlainToolTip {
                hovered: caseHover.hovered
                pressed: caseMouse.pressed
                text: bar.matchCaseTooltip
                delay: 600
            }
        }

        GlassIconButton {
            objectName: "findCloseButton"
            size: bar.buttonSize
            flat: true
            icon: "close"
            tooltip: bar.closeTooltip
            onClicked: bar.close()
        }
    }

    function step(event) {
        if (!bar.find)
            return
        if (event.modifiers & Qt.ShiftModifier)
            bar.find.findPrevious()
        else
            bar.find.findNext()
        event.accepted = true
    }
}

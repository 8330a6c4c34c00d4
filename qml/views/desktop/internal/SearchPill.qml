import QtQuick
import Brindle

// The address field, in two styles: the desktop omnibox (desktopStyle, the default) and the
// rounded pill of the phone layout, with a status gem and, while not focused, the page's host
// over a subtitle. The field is the browser's own text field: focusing it selects the whole text,
// Enter submits it.
//   text: the address text (read and write).
//   hintText: shown while the text is empty (searchHint); on the phone pill's home panel too.
//   clearTooltip, reloadTooltip: tooltips of the clear and reload glyphs.
//   desktopStyle: the omnibox look.         isHome: the home panel is shown.
//   pageTitle: the page's title, empty on the home panel (phone pill's subtitle).
//   compact: the phone layout's slim pill.
//   fieldFocused (read-only): the text field has the keyboard focus.
//   focusField(): focus the field and select its text.  clearFieldFocus(): give the focus up.
//   signals submitted(text) on Enter, reloadRequested() from the phone pill's reload glyph.
FocusScope {
    id: pill

    property alias text: field.text
    property string hintText
    property string clearTooltip
    property string reloadTooltip
    property bool desktopStyle: true
    property bool isHome: false
    // The page is on a host whose certificate error the user went past.
    property bool notSecure: false
    property string pageTitle
    property bool compact: false
    readonly property bool fieldFocused: field.activeFocus

    signal submitted(string text)
    signal reloadRequested()

    function focusField() {
        field.forceActiveFocus();
        field.selectAll();
    }

    function clearFieldFocus() {
        field.focus = false;
    }

    readonly property var theme: Providers.themeProvider
    readonly property var colors: theme.desktop
    readonly property int trailing: ChromeLogic.pillTrailing(fieldFocused, text, isHome, compact)
    readonly property bool showsClear: trailing === ChromeLogic.Clear
    readonly property real fadeMs: 170

    implicitWidth: 320
    implicitHeight: desktopStyle ? 34 : (compact ? 40 : 52)

    // The soft accent glow around the focused omnibox.
    Rectangle {
        anchors.fill: box
        anchors.margins: -3
        radius: height / 2
        visible: pill.desktopStyle
        color: "transparent"
        border.width: 3
        border.color: Qt.rgba(pill.colors.accent.r, pill.colors.accent.g, pill.colors.accent.b, 0.22)
        opacity: pill.fieldFocused ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 150 } }
    }

    Rectangle {
        id: box
        anchors.fill: parent
        radius: height / 2
        color: pill.fieldFocused ? pill.colors.raisedFill : pill.colors.fieldFill
        border.width: pill.fieldFocused ? 1.5 : 1
        border.color: pill.fieldFocused ? pill.colors.accent : pill.colors.fieldBorder
        Behavior on color { ColorAnimation { duration: 150 } }
        Behavior on border.color { ColorAnimation { duration: 150 } }
    }

    Item {
        id: leading
        anchors.left: parent.left
        anchors.leftMargin: pill.desktopStyle ? 12 : 6
        anchors.verticalCenter: parent.verticalCenter
        width: pill.desktopStyle ? 18 : gem.width
        height: width

        MaterialIcon {
            objectName: "omniboxIcon"
            anchors.centerIn: parent
            visible: pill.desktopStyle
            name: ChromeLogic.omniboxIcon(pill.text, pill.fieldFocused, pill.isHome, pill.notSecure)
            size: 18
            color: pill.colors.muted
        }

        // The phone pill's parts are built only in that style: the omnibox never shows them, and
        // built hidden they cost the desktop's first page their objects and their faces.
        Loader {
            id: gem
            active: !pill.desktopStyle
            sourceComponent: StatusGem {
                objectName: "statusGem"
                size: pill.compact ? 28 : 38
                kind: ChromeLogic.gemKind(pill.text, pill.fieldFocused, pill.isHome, pill.notSecure)
            }
        }
    }

    Item {
        id: textArea
        anchors.left: leading.right
        anchors.leftMargin: pill.desktopStyle ? 9 : 10
        anchors.right: trailingSlot.left
        anchors.rightMargin: 4
        anchors.top: parent.top
        anchors.bottom: parent.bottom

        InAppTextField {
            id: field
            objectName: "addressInput"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            focus: true
            font: pill.theme.ui(pill.desktopStyle ? 14 : 15, pill.desktopStyle ? 500 : 600)
            color: pill.colors.ink
            selectionColor: Qt.rgba(pill.colors.accent.r, pill.colors.accent.g, pill.colors.accent.b, 0.35)
            selectedTextColor: pill.colors.ink
            opacity: pill.desktopStyle || pill.fieldFocused ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: pill.fadeMs } }

            // A click that focuses the field selects everything after the click placed the cursor;
            // not when keys typed meanwhile (a busy machine, a fast typist after Ctrl+L) have
            // changed the text, which would be selected and typed over.
            onActiveFocusChanged: {
                if (!activeFocus)
                    return;
                const atFocus = field.text;
                Qt.callLater(function () {
                    if (field.text === atFocus)
                        field.selectAll();
                });
            }
            onSubmitted: function (text) { pill.submitted(text) }
        }

        PlainText {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: field.text.length === 0 && field.opacity > 0
            text: pill.hintText
            font: field.font
            color: pill.colors.muted
            elide: Text.ElideRight
        }

        // The phone pill's resting face: hint, or host and subtitle. It lets the pointer through
        // to the field beneath.
        Loader {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            active: !pill.desktopStyle
            sourceComponent: Column {
                id: overlay
                visible: opacity > 0
                opacity: pill.fieldFocused ? 0 : 1
                Behavior on opacity { NumberAnimation { duration: pill.fadeMs } }
                spacing: 0

                readonly property string subtitle: ChromeLogic.pillSubtitle(pill.text, pill.pageTitle, pill.compact)

                PlainText {
                    width: parent.width
                    text: pill.isHome ? pill.hintText : ChromeLogic.displayHost(pill.text)
                    font: pill.isHome ? pill.theme.ui(15, 500) : pill.theme.ui(pill.compact ? 14 : 15.5, pill.compact ? 700 : 800)
                    color: pill.isHome ? pill.colors.muted : pill.colors.ink
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                PlainText {
                    width: parent.width
                    visible: !pill.isHome && overlay.subtitle.length > 0
                    text: overlay.subtitle
                    font: pill.theme.ui(11.5, 400)
                    color: pill.colors.muted
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
        }
    }

    Item {
        id: trailingSlot
        anchors.right: parent.right
        anchors.rightMargin: pill.desktopStyle ? 5 : 8
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height
        width: {
            if (pill.desktopStyle)
                return pill.showsClear ? 24 : 6;
            switch (pill.trailing) {
            case ChromeLogic.Clear:
            case ChromeLogic.Reload:
                return 32;
            case ChromeLogic.Gap:
                return 14;
            default:
                return 6;
            }
        }

        GlassIconButton {
            objectName: "clearAddressButton"
            anchors.centerIn: parent
            visible: pill.showsClear
            size: pill.desktopStyle ? 24 : 30
            iconSize: pill.desktopStyle ? 15 : 18
            flat: true
            icon: "close"
            tooltip: pill.clearTooltip
            onClicked: field.text = ""
        }

        Loader {
            anchors.centerIn: parent
            active: !pill.desktopStyle
            sourceComponent: GlassIconButton {
                objectName: "reloadButton"
                visible: pill.trailing === ChromeLogic.Reload
                size: 30
                iconSize: 18
                flat: true
                icon: "refresh"
                tooltip: pill.reloadTooltip
                onClicked: pill.reloadRequested()
            }
        }
    }
}

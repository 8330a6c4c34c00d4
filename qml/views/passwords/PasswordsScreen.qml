import QtQuick
import Brindle

// The saved logins, as a full page: while the vault is locked a panel to unlock it (or to
// create the master password); while open a summary with the master key, encrypted export and
// import, and one card per login with reveal and delete. Pulling the list down reloads it.
// Every failure shows as an error toast; the revealed passwords are forgotten when it closes.
//   vault: the credential vault controller.        signal closeRequested(): back was pressed.
FullPage {
    id: screen

    required property CredentialVaultController vault

    readonly property var vaultState: vault.state
    readonly property bool busy: vault.busy
    // Login id -> true while its password is shown.
    property var revealed: ({})

    function toggleRevealed(loginId) {
        const next = Object.assign({}, revealed);
        if (next[loginId])
            delete next[loginId];
        else
            next[loginId] = true;
        revealed = next;
    }

    // The file the user chose to import; asks for its passphrase next.
    function importChosen(file) {
        importPassphrase.file = file;
        importPassphrase.ask();
    }

    title: "Passwords"
    barActions: GlassIconButton {
        objectName: "lockButton"
        visible: screen.vaultState.initialized && !screen.vaultState.locked
        enabled: !screen.busy
        icon: "lock"
        tooltip: "Lock vault"
        onClicked: screen.vault.lock()
    }

    Component.onCompleted: Qt.callLater(function () { // qmllint disable type
        screen.vault.initialize();
        screen.vault.refresh();
    })

    Connections {
        target: screen.vault
        function onErrorReported(message) { AppToast.error(screen, message) }
        function onImported() { AppToast.info(screen, "Passwords imported securely.") }
    }

    VaultFileActions {
        id: files
        vault: screen.vault
        onSaved: function (path) { AppToast.info(screen, "Saved to " + path) }
        onErrorReported: function (message) { AppToast.error(screen, message) }
    }

    MasterPasswordDialog {
        id: masterDialog
        objectName: "masterPasswordDialog"
        onAnswered: function (password) {
            if (password === "")
                return;
            if (masterDialog.unlocking)
                screen.vault.unlock(password);
            else
                screen.vault.configureMasterPassword(password);
        }
    }

    PassphraseDialog {
        id: exportPassphrase
        objectName: "exportPassphraseDialog"
        onAnswered: function (passphrase) {
            if (passphrase !== "")
                files.exportToDocuments(passphrase);
        }
    }

    PassphraseDialog {
        id: importPassphrase
        objectName: "importPassphraseDialog"
        property url file
        importing: true
        onAnswered: function (passphrase) {
            if (passphrase !== "")
                files.importFile(importPassphrase.file, passphrase);
        }
    }

    OpenFileChooser {
        id: importChooser
        title: "Import vault"
        nameFilters: ["Password export (*.brvault)"]
        folder: files.exportFolder
        onChosen: function (file) { screen.importChosen(file) }
    }

    BusyLine {
        objectName: "vaultBusy"
        width: parent.width
        z: 1
        running: screen.busy
    }

    BirdLoader {
        objectName: "vaultLoading"
        anchors.centerIn: parent
        visible: !screen.vaultState.initialized
        size: 40
        label: "Loading"
    }

    Column {
        objectName: "lockedPanel"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -32
        width: Math.min(parent.width - 48, 420)
        spacing: 14
        visible: screen.vaultState.initialized && screen.vaultState.locked

        MaterialIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "lock"
            size: 72
            color: screen.colors.accent
        }
        PlainText {
            objectName: "lockedHeading"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: screen.vaultState.lockedHeading
            font.family: screen.face
            font.pixelSize: 20
            font.bold: true
            color: screen.colors.ink
        }
        PlainText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "Passwords are encrypted locally and never sent to Brindle Browser."
            font.family: screen.face
            font.pixelSize: 14
            color: screen.colors.muted
        }
        PlainText {
            objectName: "vaultError"
            width: parent.width
            visible: text !== ""
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: screen.vaultState.error
            font.family: screen.face
            font.pixelSize: 13
            color: Providers.themeProvider.app.error
        }
        ThemedDialogButton {
            objectName: "lockedAction"
            anchors.horizontalCenter: parent.horizontalCenter
            enabled: !screen.busy
            opacity: enabled ? 1 : 0.5
            emphasised: true
            icon: screen.vaultState.hasMasterPassword ? "lock_open" : "password"
            text: screen.vaultState.lockedAction
            onClicked: masterDialog.askFor(screen.vaultState.hasMasterPassword)
        }
    }

    ListView {
        id: list
        objectName: "loginList"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 32, 720)
        visible: screen.vaultState.initialized && !screen.vaultState.locked
        spacing: 9
        clip: true
        model: screen.vaultState.entries
        header: Column {
            width: list.width
            spacing: 14
            bottomPadding: 9

            SummaryCard {}

            Row {
                width: parent.width
                spacing: 10
                ThemedDialogButton {
                    objectName: "exportButton"
                    width: (parent.width - parent.spacing) / 2
                    enabled: !screen.busy
                    opacity: enabled ? 1 : 0.5
                    border.width: activeFocus ? 2 : 1
                    border.color: activeFocus ? Providers.themeProvider.app.inputFocusedBorder : screen.colors.hairline
                    icon: "upload_file"
                    text: "Encrypted export"
                    onClicked: exportPassphrase.ask()
                }
                ThemedDialogButton {
                    objectName: "importButton"
                    width: (parent.width - parent.spacing) / 2
                    enabled: !screen.busy
                    opacity: enabled ? 1 : 0.5
                    border.width: activeFocus ? 2 : 1
                    border.color: activeFocus ? Providers.themeProvider.app.inputFocusedBorder : screen.colors.hairline
                    icon: "file_open"
                    text: "Import vault"
                    onClicked: importChooser.open()
                }
            }

            Column {
                objectName: "passwordsEmpty"
                width: parent.width
                topPadding: 24
                spacing: 10
                visible: screen.vaultState.entries.length === 0

                MaterialIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "key"
                    size: 40
                    color: screen.colors.accent
                }
                PlainText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "No saved passwords"
                    font.family: screen.face
                    font.pixelSize: 17
                    font.bold: true
                    color: screen.colors.ink
                }
                PlainText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: "When you sign in on a secure website, Brindle Browser can ask to save it."
                    font.family: screen.face
                    font.pixelSize: 13
                    color: screen.colors.muted
                }
            }
        }
        delegate: LoginCard {}
    }

    BirdRefreshIndicator {
        id: pullToRefresh
        anchors.fill: list
        target: list
        onRefresh: {
            screen.vault.refresh();
            pullToRefresh.done();
        }
    }

    // How many logins, how they are protected, and the master key.
    component SummaryCard: Rectangle {
        objectName: "passwordsSummaryCard"
        width: parent ? parent.width : 0
        height: 96
        radius: 20
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.rgba(screen.colors.accent.r, screen.colors.accent.g, screen.colors.accent.b, 0.16) }
            GradientStop { position: 1; color: Qt.rgba(screen.colors.accent.r, screen.colors.accent.g, screen.colors.accent.b, 0.04) }
        }

        Rectangle {
            id: shield
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            width: 48
            height: 48
            radius: 14
            color: Qt.rgba(screen.colors.accent.r, screen.colors.accent.g, screen.colors.accent.b, 0.18)
            MaterialIcon { anchors.centerIn: parent; name: "enhanced_encryption"; size: 26; color: screen.colors.accent }
        }
        Column {
            anchors.left: shield.right
            anchors.leftMargin: 16
            anchors.right: masterKey.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            PlainText {
                objectName: "passwordsSummary"
                width: parent.width
                elide: Text.ElideRight
                text: Providers.l10nProvider.state.plural("savedLogins", screen.vaultState.entries.length,
                                                          "%1 saved login", "%1 saved logins")
                font.family: screen.face
                font.pixelSize: 22
                font.bold: true
                color: screen.colors.ink
            }
            PlainText {
                objectName: "passwordsProtection"
                width: parent.width
                elide: Text.ElideRight
                text: screen.vaultState.osStorageAvailable ? "Protected by this device"
                                                           : "Protected by your master password"
                font.family: screen.face
                font.pixelSize: 13
                color: screen.colors.muted
            }
        }
        ThemedDialogButton {
            id: masterKey
            objectName: "masterKeyButton"
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            enabled: !screen.busy
            opacity: enabled ? 1 : 0.5
            text: "Master key"
            onClicked: masterDialog.askFor(false)
        }
    }

    // One saved login: the site's host, the user name and the password, masked until revealed.
    component LoginCard: Rectangle {
        id: card

        required property var modelData
        readonly property bool shown: screen.revealed[modelData.id] === true

        objectName: "loginCard"
        width: ListView.view ? ListView.view.width : 0
        height: 84
        radius: 18
        color: screen.colors.cardSurface

        Rectangle {
            id: globe
            anchors.left: parent.left
            anchors.leftMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            radius: 12
            color: Qt.rgba(screen.colors.accent.r, screen.colors.accent.g, screen.colors.accent.b, 0.14)
            MaterialIcon { anchors.centerIn: parent; name: "public"; size: 22; color: screen.colors.accent }
        }
        Column {
            anchors.left: globe.right
            anchors.leftMargin: 14
            anchors.right: reveal.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            PlainText {
                objectName: "loginHost"
                width: parent.width
                text: card.modelData.host
                elide: Text.ElideRight
                maximumLineCount: 1
                font.family: screen.face
                font.pixelSize: 14
                font.bold: true
                color: screen.colors.ink
            }
            PlainText {
                objectName: "loginUsername"
                width: parent.width
                text: card.modelData.username
                elide: Text.ElideRight
                maximumLineCount: 1
                font.family: screen.face
                font.pixelSize: 13
                color: screen.colors.ink
            }
            PlainText {
                objectName: "loginPassword"
                width: parent.width
                text: card.shown ? card.modelData.password : "••••••••••••"
                elide: Text.ElideRight
                maximumLineCount: 1
                font.family: "monospace"
                font.pixelSize: 13
                color: screen.colors.muted
            }
        }
        GlassIconButton {
            id: reveal
            objectName: "revealButton"
            anchors.right: remove.left
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            flat: true
            icon: card.shown ? "visibility_off" : "visibility"
            tooltip: card.shown ? "Hide password" : "Reveal password"
            onClicked: screen.toggleRevealed(card.modelData.id)
        }
        GlassIconButton {
            id: remove
            objectName: "deleteButton"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            flat: true
            icon: "delete"
            tooltip: "Delete password"
            onClicked: screen.vault.remove(card.modelData.id)
        }
    }
}

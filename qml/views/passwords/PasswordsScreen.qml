import QtQuick
import Brindle

// The saved logins, as a full page: while the vault is locked a panel to unlock it (or to
// create the master password); while open a summary with the master key, encrypted export and
// import, and one card per login with reveal and delete. Pulling the list down reloads it.
// Every failure shows as an error toast; the revealed passwords are forgotten when it closes.
//   vault: the credential vault controller.        signal closeRequested(): back was pressed.
PageFrame {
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
    barActions: IconButton {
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
        spacing: Units.itemSpacing
        visible: screen.vaultState.initialized && screen.vaultState.locked

        MaterialIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "lock"
            size: 72
            color: Theme.accent
        }
        PlainText {
            objectName: "lockedHeading"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: screen.vaultState.lockedHeading
            font.family: Theme.fontFamily
            font.pixelSize: Theme.heroTitleSize
            font.weight: Theme.boldWeight
            color: Theme.ink
        }
        PlainText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "Passwords are encrypted locally and never sent to Brindle Browser."
            font.family: Theme.fontFamily
            font.pixelSize: Theme.labelSize
            color: Theme.muted
        }
        PlainText {
            objectName: "vaultError"
            width: parent.width
            visible: text !== ""
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: screen.vaultState.error
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodySize
            color: Theme.error
        }
        TextButton {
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
        width: Math.min(parent.width - Units.pageMargins, Units.contentMaxWidth)
        visible: screen.vaultState.initialized && !screen.vaultState.locked
        spacing: Units.listSpacing
        clip: true
        model: screen.vaultState.entries
        header: Column {
            width: list.width
            spacing: Units.itemSpacing
            bottomPadding: Units.listSpacing

            SummaryCard {}

            Row {
                width: parent.width
                spacing: Units.textSpacing
                TextButton {
                    objectName: "exportButton"
                    width: (parent.width - parent.spacing) / 2
                    enabled: !screen.busy
                    opacity: enabled ? 1 : 0.5
                    outlined: true
                    icon: "upload_file"
                    text: "Encrypted export"
                    onClicked: exportPassphrase.ask()
                }
                TextButton {
                    objectName: "importButton"
                    width: (parent.width - parent.spacing) / 2
                    enabled: !screen.busy
                    opacity: enabled ? 1 : 0.5
                    outlined: true
                    icon: "file_open"
                    text: "Import vault"
                    onClicked: importChooser.open()
                }
            }

            Column {
                objectName: "passwordsEmpty"
                width: parent.width
                topPadding: Units.hugeSpacing
                spacing: Units.textSpacing
                visible: screen.vaultState.entries.length === 0

                MaterialIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "key"
                    size: 40
                    color: Theme.accent
                }
                PlainText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "No saved passwords"
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.panelTitleSize
                    font.weight: Theme.boldWeight
                    color: Theme.ink
                }
                PlainText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: "When you sign in on a secure website, Brindle Browser can ask to save it."
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.bodySize
                    color: Theme.muted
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
        height: Units.summaryHeight
        radius: Units.pageCardRadius
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.alpha(Theme.accent, 0.16) }
            GradientStop { position: 1; color: Theme.alpha(Theme.accent, 0.04) }
        }

        Rectangle {
            id: shield
            anchors.left: parent.left
            anchors.leftMargin: Units.wideSpacing
            anchors.verticalCenter: parent.verticalCenter
            width: Units.tileSize
            height: Units.tileSize
            radius: Units.boxRadius
            color: Theme.alpha(Theme.accent, 0.18)
            MaterialIcon { anchors.centerIn: parent; name: "enhanced_encryption"; size: Units.largeIconSize; color: Theme.accent }
        }
        Column {
            anchors.left: shield.right
            anchors.leftMargin: Units.gutter
            anchors.right: masterKey.left
            anchors.rightMargin: Units.largeSpacing
            anchors.verticalCenter: parent.verticalCenter
            spacing: Units.smallSpacing
            PlainText {
                objectName: "passwordsSummary"
                width: parent.width
                elide: Text.ElideRight
                text: Providers.l10nProvider.state.plural("savedLogins", screen.vaultState.entries.length,
                                                          "%1 saved login", "%1 saved logins")
                font.family: Theme.fontFamily
                font.pixelSize: Theme.pageTitleSize
                font.weight: Theme.boldWeight
                color: Theme.ink
            }
            PlainText {
                objectName: "passwordsProtection"
                width: parent.width
                elide: Text.ElideRight
                text: screen.vaultState.osStorageAvailable ? "Protected by this device"
                                                           : "Protected by your master password"
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodySize
                color: Theme.muted
            }
        }
        TextButton {
            id: masterKey
            objectName: "masterKeyButton"
            anchors.right: parent.right
            anchors.rightMargin: Units.itemSpacing
            anchors.verticalCenter: parent.verticalCenter
            enabled: !screen.busy
            opacity: enabled ? 1 : 0.5
            text: "Master key"
            onClicked: masterDialog.askFor(false)
        }
    }

    // One saved login: the site's host, the user name and the password, masked until revealed.
    component LoginCard: Card {
        id: card

        required property var modelData
        readonly property bool shown: screen.revealed[modelData.id] === true

        objectName: "loginCard"
        width: ListView.view ? ListView.view.width : 0
        height: 84
        radius: Units.cardRadius

        Rectangle {
            id: globe
            anchors.left: parent.left
            anchors.leftMargin: Units.itemSpacing
            anchors.verticalCenter: parent.verticalCenter
            width: Units.smallTileSize
            height: Units.smallTileSize
            radius: Units.mediumRadius
            color: Theme.alpha(Theme.accent, 0.14)
            MaterialIcon { anchors.centerIn: parent; name: "public"; size: Units.mediumIconSize; color: Theme.accent }
        }
        Column {
            anchors.left: globe.right
            anchors.leftMargin: Units.itemSpacing
            anchors.right: reveal.left
            anchors.rightMargin: Units.textSpacing
            anchors.verticalCenter: parent.verticalCenter
            spacing: Units.tinySpacing
            PlainText {
                objectName: "loginHost"
                width: parent.width
                text: card.modelData.host
                elide: Text.ElideRight
                maximumLineCount: 1
                font.family: Theme.fontFamily
                font.pixelSize: Theme.labelSize
                font.weight: Theme.boldWeight
                color: Theme.ink
            }
            PlainText {
                objectName: "loginUsername"
                width: parent.width
                text: card.modelData.username
                elide: Text.ElideRight
                maximumLineCount: 1
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodySize
                color: Theme.ink
            }
            PlainText {
                objectName: "loginPassword"
                width: parent.width
                text: card.shown ? card.modelData.password : "••••••••••••"
                elide: Text.ElideRight
                maximumLineCount: 1
                font.family: "monospace"
                font.pixelSize: Theme.bodySize
                color: Theme.muted
            }
        }
        IconButton {
            id: reveal
            objectName: "revealButton"
            anchors.right: remove.left
            anchors.rightMargin: Units.compactSpacing
            anchors.verticalCenter: parent.verticalCenter
            flat: true
            icon: card.shown ? "visibility_off" : "visibility"
            tooltip: card.shown ? "Hide password" : "Reveal password"
            onClicked: screen.toggleRevealed(card.modelData.id)
        }
        IconButton {
            id: remove
            objectName: "deleteButton"
            anchors.right: parent.right
            anchors.rightMargin: Units.largeSpacing
            anchors.verticalCenter: parent.verticalCenter
            flat: true
            icon: "delete"
            tooltip: "Delete password"
            onClicked: screen.vault.remove(card.modelData.id)
        }
    }
}

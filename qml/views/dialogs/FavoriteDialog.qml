import QtQuick
import Brindle

// Adds a favourite: a title and an address, Cancel or Save.
//   ask(presetUrl): opens with an empty title and the address preset (or empty).
//   searchTemplate: turns a plain word in the address field into a search address.
//   signal answered(bool saved): Save (true), Cancel or any dismissal (false).
//   signal favoriteReady(string title, string url): after Save with a non-blank address: the
//     resolved address, and the trimmed title or that address when the title is blank.
ThemedDialog {
    id: dialog

    property string searchTemplate: Providers.searchEngineProvider.state

    signal favoriteReady(string title, string url)

    readonly property var l10n: Providers.l10nProvider.state

    function ask(presetUrl) {
        titleField.text = "";
        urlField.text = presetUrl || "";
        begin();
        titleField.field.forceActiveFocus();
    }

    title: l10n.t("addFavorite", "Add favorite")
    dismissAnswer: false

    onAnswered: saved => {
        if (!saved)
            return;
        const favorite = PanelRules.favoriteFromDialog(titleField.text, urlField.text, searchTemplate);
        if (favorite.url !== undefined)
            favoriteReady(favorite.title, favorite.url);
    }

    ThemedTextField {
        id: titleField
        objectName: "favoriteTitleField"
        width: parent.width
        label: dialog.l10n.t("title", "Title")
    }

    ThemedTextField {
        id: urlField
        objectName: "favoriteUrlField"
        width: parent.width
        label: dialog.l10n.t("url", "URL")
    }

    buttons: [
        ThemedDialogButton {
            objectName: "cancelButton"
            text: dialog.l10n.t("cancel", "Cancel")
            onClicked: dialog.finish(false)
        },
        ThemedDialogButton {
            objectName: "saveButton"
            text: dialog.l10n.t("save", "Save")
            emphasised: true
            onClicked: dialog.finish(true)
        }
    ]
}

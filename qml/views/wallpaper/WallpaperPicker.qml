pragma ComponentBehavior: Bound

import QtQuick
import Brindle

// The strip from which the user picks automatic mode or one wallpaper: "Auto" first, then one
// choice per wallpaper of the catalogue, and under it a muted line when the catalogue could not
// be loaded or is still empty. On its own it shows the stored selection and the catalogue and
// stores a choice (the current wallpaper follows); failures show as an error toast.
//   selection: the wallpaper selection ("auto" or a wallpaper id).
//   catalogue: the catalogue value (loading, failed, entries, endpointHost).
//   select(value): what a tap on a choice runs; stores "auto" or the id.
Column {
    id: picker

    property string selection: Providers.wallpaperSelectionProvider.state
    property var catalogue: Providers.wallpaperCatalogProvider

    function select(value) { actions.select(value) }
    readonly property var entries: picker.catalogue.entries
    readonly property string message: WallpaperViewLogic.pickerMessage(picker.catalogue.loading, picker.catalogue.failed,
                                                                       picker.entries.length, picker.catalogue.endpointHost)

    spacing: Units.smallSpacing

    WallpaperActions {
        id: actions
        selection: Providers.wallpaperSelectionProvider
        onErrorReported: function (message) { AppToast.error(picker, message) }
    }

    // One stop for Tab; the arrow keys move along the strip, Enter or Space chooses.
    ListView {
        id: strip
        objectName: "wallpaperStrip"
        width: picker.width
        height: 88
        orientation: ListView.Horizontal
        spacing: Units.compactSpacing
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        activeFocusOnTab: true
        keyNavigationEnabled: true
        Accessible.role: Accessible.List
        model: WallpaperViewLogic.pickerChoices(picker.selection, picker.entries,
                                                !picker.catalogue.loading && !picker.catalogue.failed)
        currentIndex: WallpaperViewLogic.selectedChoice(model)
        // The selected choice is in view, also when it lies past the strip's right edge.
        onCountChanged: positionViewAtIndex(currentIndex, ListView.Contain)
        onCurrentIndexChanged: positionViewAtIndex(currentIndex, ListView.Contain)
        Keys.onReturnPressed: picker.select(model[currentIndex].value)
        Keys.onEnterPressed: picker.select(model[currentIndex].value)
        Keys.onSpacePressed: picker.select(model[currentIndex].value)
        delegate: WallpaperChoice {
            id: choice
            required property var modelData
            objectName: "wallpaperChoice"
            label: modelData.label
            selected: modelData.selected
            focused: ListView.isCurrentItem && strip.activeFocus
            onTapped: picker.select(modelData.value)

            WallpaperThumb {
                anchors.fill: parent
                picture: choice.modelData.picture
                icon: choice.modelData.auto ? "autorenew" : "image"
            }
        }
    }

    PlainText {
        objectName: "wallpaperMessage"
        width: picker.width
        visible: picker.message !== ""
        text: picker.message
        wrapMode: Text.Wrap
        color: Theme.muted
        font: Theme.textStyle(Theme.smallSize, Theme.normalWeight)
    }
}

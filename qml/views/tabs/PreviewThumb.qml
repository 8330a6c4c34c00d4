import QtQuick
import Brindle

// A tab's last picture from disk, or a placeholder (a diagonal gradient with a house for the
// home tab, a globe for a page) while there is none or it cannot be decoded.
//   tabId, isHome: the tab.
//   size: the side of the square it takes; Infinity (the default) fills the space it is given,
//     unclipped.
//   radius: the square's corner radius.   backdrop: the plain colour the square sits on, which
//     its rounded corners show.
//   revision: every change looks the picture up again, so one deleted since shows the placeholder.
Item {
    id: thumb

    property var tabId
    property bool isHome: false
    property real size: Infinity
    property real radius: 0
    property color backdrop: "transparent"
    property int revision: 0

    readonly property bool fills: !isFinite(size)
    readonly property url source: {
        thumb.revision;
        return TabsSheetLogic.previewSource(Providers.tabPicturesProvider, thumb.tabId);
    }
    readonly property bool showsPicture: picture.status === Image.Ready
    readonly property var look: TabsSheetLogic.placeholderStyle(Providers.themeProvider.isDark, thumb.isHome, thumb.fills)

    objectName: "previewThumb"
    implicitWidth: fills ? 0 : size
    implicitHeight: fills ? 0 : size
    clip: !fills

    // A gradient from the top-left to the bottom-right corner: a vertical one, turned to run
    // along the diagonal and clipped to the thumb. (Qt Quick Shapes drew this before, and
    // crashed the software renderer now and then.)
    Item {
        id: placeholder
        anchors.fill: parent
        visible: !thumb.showsPicture
        clip: true

        Rectangle {
            readonly property real diagonal: Math.sqrt(placeholder.width * placeholder.width
                                                       + placeholder.height * placeholder.height)
            anchors.centerIn: parent
            width: diagonal
            height: diagonal
            rotation: -Math.atan2(placeholder.width, placeholder.height) * 180 / Math.PI
            gradient: Gradient {
                GradientStop { position: 0; color: thumb.look.top }
                GradientStop { position: 1; color: thumb.look.bottom }
            }
        }

        MaterialIcon {
            objectName: "previewPlaceholderIcon"
            anchors.centerIn: parent
            name: thumb.look.icon
            size: thumb.look.iconSize
            color: thumb.look.iconColor
        }
    }

    Image {
        id: picture
        objectName: "previewPicture"
        anchors.fill: parent
        source: thumb.source
        visible: thumb.showsPicture
        fillMode: Image.PreserveAspectCrop
        verticalAlignment: Image.AlignTop
        asynchronous: true
        // The address changes with every new picture; keeping old ones would only hold memory.
        cache: false
        // Decoded at the size shown (with crop, sourceSize is the area to cover), not the page's.
        sourceSize.width: Math.max(1, Math.round(width * Screen.devicePixelRatio))
        sourceSize.height: Math.max(1, Math.round(height * Screen.devicePixelRatio))
    }

    CornerCaps {
        anchors.fill: parent
        visible: !thumb.fills && thumb.radius > 0
        radius: thumb.radius
        color: thumb.backdrop
    }
}

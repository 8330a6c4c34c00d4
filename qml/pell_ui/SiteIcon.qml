import QtQuick

// A page's icon from the profile (its file address), or the given Material icon while there is
// none or it cannot be read.
Item {
    id: siteIcon

    // The file address of the stored icon; empty for the generic one.
    property string favicon
    property string fallback: "public"
    property real size: 16
    property color color

    implicitWidth: size
    implicitHeight: size

    Image {
        id: picture
        objectName: "siteFavicon"
        anchors.fill: parent
        source: siteIcon.favicon
        sourceSize.width: Math.ceil(siteIcon.size * 2)
        sourceSize.height: Math.ceil(siteIcon.size * 2)
        fillMode: Image.PreserveAspectFit
        // A site's icon is written again in place when it changes.
        cache: false
        asynchronous: true
        smooth: true
        visible: status === Image.Ready
    }

    MaterialIcon {
        anchors.centerIn: parent
        visible: !picture.visible
        name: siteIcon.fallback
        size: siteIcon.size
        color: siteIcon.color
    }
}

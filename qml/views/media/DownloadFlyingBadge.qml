import QtQuick
import QtQuick.Shapes
import Brindle

// The media download badge: while the download queue works, a small round badge at the right
// edge of the window shows which file of the batch is saving out of how many, a progress ring
// and a one-word status. It can be dragged up and down; a click opens the queue panel, with a
// row per waiting or saving file (cancel one) and "Cancel all". When a batch ends with files
// saved, one toast says how many.
//   topInset: the height of the window's top chrome.
Item {
    id: badge

    property real topInset: 0
    readonly property var queue: Providers.mediaDownloadQueueProvider
    readonly property var colors: Providers.themeProvider.desktop
    readonly property var l10n: Providers.l10nProvider.state

    readonly property int active: queue.activeCount
    readonly property var running: queue.runningJob
    readonly property bool runningDownloads: active > 0 && running.phase === 1
    property bool panelOpen: false
    property real expansion: 0 // 0 collapsed, 1 open
    property point drag: Qt.point(0, 0)

    readonly property real topLimit: Math.max(0, topInset) + 12
    readonly property real bottomLimit: Math.max(topLimit, height - 12)
    readonly property rect collapsedBox: {
        const y = Math.max(topLimit, Math.min((topLimit + bottomLimit) / 2 - 41 + drag.y, bottomLimit - 82))
        return Qt.rect(width - 12 - 82 + drag.x, y, 82, 82)
    }
    readonly property rect panelBox: {
        const w = Math.max(0, Math.min(width - 24, Screen.width - 32))
        const room = bottomLimit - topLimit
        const h = DownloadBadgeLogic.panelHeight(active, room, 0, height, Screen.height)
        return Qt.rect((width - w) / 2, topLimit + Math.max(0, (room - h) / 2), w, h)
    }

    visible: active > 0 || panelOpen

    function openPanel() {
        panelOpen = true
        expanding.to = 1
        expanding.easing.type = Easing.InOutCubic
        expanding.restart()
    }
    function closePanel() {
        expanding.to = 0
        expanding.easing.type = Easing.OutCubic
        expanding.restart()
    }

    NumberAnimation {
        id: expanding
        target: badge
        property: "expansion"
        duration: 520
        onFinished: if (badge.expansion === 0) badge.panelOpen = false
    }

    Connections {
        target: badge.queue
        function onBatchFinished(saved, failed) {
            // The badge hides in the same moment, so the window below it asks for the toast.
            if (saved > 0)
                AppToast.success(badge.parent, badge.l10n.t("downloadSaved") + " (" + saved + ")")
        }
        function onJobsChanged() { if (badge.queue.activeCount === 0 && badge.panelOpen) badge.closePanel() }
    }

    // The veil behind the open panel; a click on it closes the panel.
    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.28 * badge.expansion
        visible: badge.expansion > 0
        MouseArea { anchors.fill: parent; Accessible.ignored: true; onClicked: badge.closePanel() }
    }

    Item {
        id: box
        objectName: "downloadBadge"
        readonly property real t: badge.expansion
        // Collapsed it is a button that opens the queue; open, the queue's own controls speak.
        Accessible.role: badge.expansion === 0 ? Accessible.Button : Accessible.Pane
        Accessible.name: badge.l10n.t("downloads")
        Accessible.description: badgeCount.text
        Accessible.onPressAction: if (badge.expansion === 0) badge.openPanel()
        x: badge.collapsedBox.x + (badge.panelBox.x - badge.collapsedBox.x) * t
        y: badge.collapsedBox.y + (badge.panelBox.y - badge.collapsedBox.y) * t
        width: 82 + (badge.panelBox.width - 82) * t
        height: 82 + (badge.panelBox.height - 82) * t

        Rectangle {
            anchors.centerIn: parent
            width: badge.expansion > 0 ? parent.width : 70
            height: badge.expansion > 0 ? parent.height : 70
            radius: badge.expansion > 0 ? 41 + (28 - 41) * box.t : 35
            color: badge.colors.isDark ? "#D92C4A48" : "#E6D9F0EC"
            border.width: 1
            border.color: badge.colors.isDark ? "#556E8C88" : "#99A7CFC6"
        }

        // The collapsed face: ring, disc, arrow, n/N and status.
        Item {
            anchors.centerIn: parent
            width: 60
            height: 60
            opacity: Math.max(0, 1 - box.t / 0.7)
            visible: opacity > 0

            Shape {
                anchors.fill: parent
                ShapePath {
                    strokeColor: "#40F2C94C"
                    strokeWidth: 3
                    fillColor: "transparent"
                    PathAngleArc { centerX: 30; centerY: 30; radiusX: 28.5; radiusY: 28.5; startAngle: 0; sweepAngle: 360 }
                }
                ShapePath {
                    strokeColor: "#F2C94C"
                    strokeWidth: 3
                    capStyle: ShapePath.RoundCap
                    fillColor: "transparent"
                    PathAngleArc {
                        centerX: 30; centerY: 30; radiusX: 28.5; radiusY: 28.5; startAngle: -90
                        sweepAngle: 360 * DownloadBadgeLogic.shownProgress(badge.running.progress, false)
                    }
                }
            }
            Rectangle {
                anchors.centerIn: parent
                width: 54
                height: 54
                radius: 27
                gradient: Gradient {
                    GradientStop { position: 0; color: "#EAF8EE" }
                    GradientStop { position: 1; color: "#CDEBD8" }
                }
                Column {
                    anchors.centerIn: parent
                    spacing: -1
                    MaterialIcon {
                        id: arrow
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: "arrow_downward"
                        size: 14
                        color: "#1F5F46"
                        property real cycle
                        transform: Translate { y: Math.sin(2 * Math.PI * arrow.cycle) * 1.75 }
                        rotation: Math.sin(2 * Math.PI * arrow.cycle * 1.35) * 0.09 * 180 / Math.PI
                        NumberAnimation on cycle {
                            from: 0; to: 1; duration: 800; loops: Animation.Infinite
                            running: badge.visible && !Providers.reduceMotion
                        }
                    }
                    PlainText {
                        id: badgeCount
                        objectName: "badgeCount"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: (badge.active > 0 ? badge.queue.batchDoneCount + 1 : 0) + "/" + badge.queue.batchTotal
                        color: "#173F30"
                        font: Providers.themeProvider.ui(12, Font.Bold)
                    }
                    PlainText {
                        objectName: "badgeStatus"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: DownloadBadgeLogic.statusLine(badge.running.phase === 1, badge.running.phase === 0 && badge.active > 0,
                                                            badge.active > 0 ? badge.running.progress : 1)
                        color: "#2C6B52"
                        font: Providers.themeProvider.ui(9, Font.Medium)
                    }
                }
            }
        }

        // Dragging moves the collapsed badge; a click opens the panel.
        MouseArea {
            anchors.fill: parent
            enabled: badge.expansion === 0
            cursorShape: Qt.PointingHandCursor
            property point pressedAt
            property point dragAtPress
            property bool moved: false
            onPressed: function (mouse) {
                pressedAt = mapToItem(badge, mouse.x, mouse.y)
                dragAtPress = badge.drag
                moved = false
            }
            onPositionChanged: function (mouse) {
                const at = mapToItem(badge, mouse.x, mouse.y)
                const dx = at.x - pressedAt.x
                const dy = at.y - pressedAt.y
                moved = moved || Math.abs(dx) + Math.abs(dy) > 4
                if (moved)
                    badge.drag = Qt.point(dragAtPress.x + dx, dragAtPress.y + dy)
            }
            onClicked: if (!moved) badge.openPanel()
        }

        // The queue panel, built once the box has grown past half-way.
        Loader {
            anchors.fill: parent
            active: box.t >= 0.55
            opacity: Math.max(0, (box.t - 0.55) / 0.45)
            sourceComponent: DownloadQueuePanel { queue: badge.queue }
        }
    }
}

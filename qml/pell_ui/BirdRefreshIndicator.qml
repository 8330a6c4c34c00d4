import QtQuick
import Brindle

// Pull to refresh for a list: dragging the list down past its start shows the bird, growing
// and brightening with the pull; letting go far enough asks for a refresh and keeps the bird
// until done() is called. Lay it over the list (it takes no input). The list itself stays put
// at its start: only its overshoot tells how far it is pulled.
//   target: the Flickable or ListView it watches.    topInset: the safe-area top.
//   refreshing (read-only): a refresh runs.
//   signal refresh(): pulled far enough; answer with done() once the refresh completed or failed.
Item {
    id: indicator

    property Flickable target
    property real topInset: 0
    readonly property alias refreshing: pullState.refreshing

    signal refresh()

    function done() { pullState.finishRefresh() }

    BirdRefreshState {
        id: pullState
        onRefreshRequested: indicator.refresh()
    }

    Binding {
        target: indicator.target
        property: "boundsBehavior"
        value: Flickable.DragOverBounds
    }
    Binding {
        target: indicator.target
        property: "boundsMovement"
        value: Flickable.StopAtBounds
    }

    Connections {
        target: indicator.target
        function onContentYChanged() { pullState.positionChanged(indicator.target.contentY - indicator.target.originY) }
        function onVerticalOvershootChanged() { pullState.overshootChanged(indicator.target.verticalOvershoot) }
        function onDraggingChanged() {
            if (!indicator.target.dragging)
                pullState.scrollEnd()
        }
        function onMovementEnded() { pullState.scrollEnd() }
    }

    BirdLoader {
        objectName: "refreshBird"
        visible: pullState.birdVisible
        anchors.horizontalCenter: parent.horizontalCenter
        y: indicator.topInset + pullState.birdTop
        size: 44
        label: "Loading"
        opacity: pullState.birdOpacity
        scale: pullState.birdScale
    }
}

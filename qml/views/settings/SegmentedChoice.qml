import QtQuick
import Brindle

// A caption above a segmented control: a 36-pixel track split into one segment per option, with
// a highlight that slides under the selected one. The selected segment is the first option whose
// value equals `value`, or the first when none does.
//   title: the caption.   value: the current value.   options: [{value, label}, ...]
//   signal selected(string value)
Column {
    id: choice

    property string title
    property string value
    property var options: []

    signal selected(string value)
    readonly property int selectedIndex: Math.max(0, options.findIndex(o => o.value === choice.value))

    spacing: Units.mediumSpacing

    PlainText {
        text: choice.title
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodySize
        font.weight: Theme.mediumWeight
        color: Theme.ink
    }

    Rectangle {
        id: track
        width: choice.width
        height: 36
        radius: Units.highlightRadius
        color: Theme.controlFill
        readonly property real segment: choice.options.length > 0 ? (width - 6) / choice.options.length : 0

        Rectangle {
            x: 3 + track.segment * choice.selectedIndex
            y: 3
            width: track.segment
            height: track.height - 6
            radius: Units.smallRadius
            color: Theme.cardSurface
            border.width: Units.hairline
            border.color: Theme.hairline
            Behavior on x { NumberAnimation { duration: Units.shortDuration; easing.type: Easing.OutCubic } }
        }

        Row {
            x: 3
            Repeater {
                model: choice.options
                Item {
                    required property var modelData
                    required property int index
                    objectName: "segment_" + modelData.value
                    width: track.segment
                    height: track.height
                    Accessible.role: Accessible.RadioButton
                    Accessible.name: modelData.label
                    Accessible.checked: index === choice.selectedIndex
                    PlainText {
                        anchors.centerIn: parent
                        text: parent.modelData.label
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.bodySize
                        font.weight: parent.index === choice.selectedIndex ? Theme.strongWeight : Theme.normalWeight
                        color: Theme.ink
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: choice.selected(parent.modelData.value)
                    }
                }
            }
        }
    }
}

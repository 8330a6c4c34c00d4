import QtQuick

// An outlined Material Design icon that the embedded icon font (filled shapes only) lacks,
// drawn from its 24-unit outline.
//   name: "bedtime" or "push_pin"; size: edge in pixels; color: fill colour.
Canvas {
    id: icon

    property string name
    property real size: 20
    property color color: "black"

    readonly property var outlines: ({
        "bedtime": "M9.27 4.49c-1.63 7.54 3.75 12.41 7.66 13.8C15.54 19.38 13.81 20 12 20c-4.41 0-8-3.59-8-8 0-3.45 2.2-6.4 5.27-7.51m2.72-2.48C6.4 2.01 2 6.54 2 12c0 5.52 4.48 10 10 10 3.71 0 6.93-2.02 8.66-5.02-7.51-.25-12.09-8.43-8.32-14.97h-.35z",
        "push_pin": "M14 4v5c0 1.12.37 2.16 1 3H9c.65-.86 1-1.9 1-3V4h4m3-2H7c-.55 0-1 .45-1 1s.45 1 1 1h1v5c0 1.66-1.34 3-3 3v2h5.97v7l1 1 1-1v-7H19v-2c-1.66 0-3-1.34-3-3V4h1c.55 0 1-.45 1-1s-.45-1-1-1z"
    })

    implicitWidth: size
    implicitHeight: size
    width: implicitWidth
    height: implicitHeight

    onColorChanged: requestPaint()
    onNameChanged: requestPaint()
    onSizeChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d");
        ctx.reset();
        const outline = outlines[name];
        if (!outline)
            return;
        ctx.scale(width / 24, height / 24);
        ctx.fillStyle = color;
        ctx.path = outline;
        ctx.fill();
    }
}

import QtQuick
import Vorn.Manual

// The view of a `SnapScroll`. Its children lie side by side, each `pitch` wide, with the current one in the middle.
Flickable {
    id: root

    required property SnapScroll motion
    required property real pitch
    default property alias cards: row.data
    readonly property real span: Math.max(1, motion.scales.length - 1) * pitch

    contentWidth: width + span
    clip: true
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    // Once it is let go, the snapping alone moves it.
    maximumFlickVelocity: 0
    onContentXChanged: motion.Scrolled(contentX / span, dragging)
    onDraggingChanged: motion.Scrolled(contentX / span, dragging)

    Row { id: row; x: (root.width - root.pitch) / 2; height: root.height }
    Connections {
        target: root.motion

        function onScrollRequested(position) {
            root.contentX = position * root.span;
        }
    }
}

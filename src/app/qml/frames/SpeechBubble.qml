import QtQuick
import Vorn.App

// A tutorial's text, with a tip that touches `target`. It stays within `room`: beside the target if it can, or else
// above or below it.
Item {
    id: root

    property rect target
    property rect room
    property bool prefersRight
    // 1 keeps the bubble below the target and -1 above it; 0 lets it choose, beside the target if it can.
    property int stack
    // Without a target the bubble sits centred on `target` and points at nothing.
    property bool hasTarget: true
    property alias key: words.key
    property alias step: spots.current
    property alias stepCount: spots.count

    readonly property real padding: 28
    readonly property real tipLength: 24
    readonly property real naturalWidth: Math.max(Math.ceil(natural.advanceWidth) + 2, spots.width + 80) + 2 * padding
    readonly property real leastWidth: Math.min(naturalWidth, 380)
    readonly property real roomLeft: target.left - tipLength - room.left
    readonly property real roomRight: room.right - target.right - tipLength
    readonly property bool isRight: prefersRight ? roomRight >= leastWidth : roomLeft < leastWidth
    readonly property real roomBeside: isRight ? roomRight : roomLeft
    readonly property bool isBeside: stack === 0 && roomBeside >= leastWidth
    readonly property bool isBelow: stack !== 0 ? stack > 0 : room.bottom - target.bottom > target.top - room.top
    readonly property point centre: Qt.point(target.x + target.width / 2, target.y + target.height / 2)
    // Where one line would end, and where it must.
    readonly property real naturalEdge: isRight ? x + naturalWidth : x + width - naturalWidth
    readonly property real limit: isRight ? room.right : room.left
    readonly property bool isWrapped: isBeside && naturalWidth > roomBeside

    function within(value: real, least: real, most: real): real {
        return Math.max(least, Math.min(value, most));
    }

    width: Math.min(naturalWidth, 680, isBeside ? roomBeside : room.width)
    height: words.height + 2 * padding + 44
    x: within(!hasTarget || !isBeside ? centre.x - width / 2 : isRight ? target.right + tipLength : target.left - tipLength - width,
              room.left, room.right - width)
    y: within(!hasTarget || isBeside ? centre.y - height / 2 : isBelow ? target.bottom + tipLength : target.top - tipLength - height,
              room.top, room.bottom - height)

    TextMetrics { id: natural; font: words.font; text: words.text }
    Rectangle {
        visible: root.hasTarget
        x: (root.isBeside ? (root.isRight ? 0 : root.width) : root.within(root.centre.x - root.x, 44, root.width - 44)) - 13
        y: (root.isBeside ? root.within(root.centre.y - root.y, 44, root.height - 44) : (root.isBelow ? 0 : root.height)) - 13
        width: 26
        height: 26
        rotation: 45
        antialiasing: true
        color: Theme.active
    }
    Card { anchors.fill: parent; color: Theme.raisedTop; bottomColor: Theme.raised; borderColor: Theme.active; cut: 22 }
    Paragraph { id: words; x: root.padding; y: root.padding; width: root.width - 2 * root.padding }
    PageSpots { id: spots; x: root.padding; y: root.height - root.padding - height }
    Icon { x: root.width - root.padding - width; anchors.verticalCenter: spots.verticalCenter; name: "touch_app"; color: Theme.primary }
}

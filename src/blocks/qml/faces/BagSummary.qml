import QtQuick
import Vorn.App
import Vorn.Blocks

// The accessory pack's values at a glance: wings, wing lights, jet and light colour.
Row {
    id: root

    required property ActionBlockChildUI joint
    readonly property var bytes: joint.bagData
    readonly property bool hasColor: bytes[2] + bytes[3] + bytes[4] > 0

    component Mark: Icon {
        property bool lit
        size: 30
        color: lit ? Theme.activeFill : "#C5CEE2"
    }

    spacing: 3

    Mark { name: "flight"; lit: root.bytes[0] > 0 }
    Mark { name: "flare"; lit: root.bytes[5] > 0 }
    Mark { name: "air"; lit: root.bytes[1] > 0 }
    Rectangle {
        y: 2
        width: 26
        height: 26
        radius: 13
        color: root.hasColor ? Qt.rgba(root.bytes[2] / 255, root.bytes[3] / 255, root.bytes[4] / 255, 1) : "#C5CEE2"
        border.color: Theme.activeFill
        border.width: root.hasColor ? 2 : 0
    }
}

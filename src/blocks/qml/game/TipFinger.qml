import QtQuick
import Vorn.App

// The robot's hand, with its fingertip at the item's position.
Item {
    id: root

    // How far the finger is off the glass, from 0 to 1.
    property real lift
    // The hand comes from above where it would hang out of the window.
    property bool fromAbove

    Item {
        rotation: root.fromAbove ? 140 : -28

        Picture {
            x: -0.68 * width
            y: -0.04 * height + 30 * root.lift
            width: 168
            height: 168
            name: "hand-point.svg"
            scale: 1 + 0.08 * root.lift
        }
    }
}

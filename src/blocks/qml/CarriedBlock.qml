import QtQuick
import Vorn.App
import Vorn.Blocks

// The template under the finger, above the palette. Outside the palette it grows into a whole block.
BlockSample {
    id: root

    property point finger
    // Where the finger took hold of it.
    property point grip
    readonly property bool isOut: blockTemplate !== null && !blockTemplate.inNormalPos
    property real grown: isOut ? 1 : 0

    function take(point, within) {
        finger = point
        grip = within
    }

    function mix(from, to) {
        return from + (to - from) * grown
    }

    objectName: "CrearJointBlockTempParent"
    blockTemplate: workspace.canvas.heldTemplate
    x: finger.x - mix(grip.x, width / 2)
    y: finger.y - mix(grip.y, face ? face.headHeight / 2 : 0)
    width: mix(BlockTheme.sampleWidth, face ? face.implicitWidth : 0)
    scale: mix(1.05, 1)
    onLoaded: {
        face.lifted = true
        face.compact = Qt.binding(() => root.grown < 0.9)
    }

    Behavior on grown { enabled: root.blockTemplate !== null; NumberAnimation { duration: Theme.quick } }
}

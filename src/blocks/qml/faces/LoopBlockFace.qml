import QtQuick
import Vorn.Blocks

BlockFace {
    id: root

    readonly property LoopBlockUI loop: block as LoopBlockUI

    objectName: "LoopBlockUI"
    color: BlockTheme.loop
    iconName: "repeat"
    key: "TEXT_BGP_Loop"

    ValueButton {
        objectName: "LoopValBtn"
        edits: VisualViewBase.LoopTimes
        fieldWidth: 100
        text: "× " + root.loop.loopTimes
    }

    DropSlot { face: root }
}

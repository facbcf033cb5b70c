import QtQuick
import Vorn.Blocks

BlockFace {
    id: root

    readonly property ActionBlockUI action: block as ActionBlockUI

    objectName: "ActionBlockUI"
    color: BlockTheme.action
    iconName: "sports_gymnastics"
    key: "TEXT_BGP_Action"

    ValueButton { objectName: "SpeedValBtn"; edits: VisualViewBase.Speed; key: "TEXT_AB_Speed"; text: root.action.speed }
    ValueButton { objectName: "DelayValBtn"; edits: VisualViewBase.Delay; key: "TEXT_AB_Delay"; text: root.action.delay }

    DropSlot { face: root }
}

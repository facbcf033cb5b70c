import QtQuick
import Vorn.Blocks

BlockFace {
    objectName: "StartBlockUI"
    color: BlockTheme.start
    iconName: "play_circle_filled"
    key: "TEXT_SB_Start"
}

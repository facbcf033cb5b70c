import QtQuick
import Vorn.Blocks

BlockFace {
    readonly property DanceBlockUI dance: block as DanceBlockUI

    objectName: "DanceBlockUI"
    color: BlockTheme.dance
    iconName: "music_note"
    text: dance.actionKey
}

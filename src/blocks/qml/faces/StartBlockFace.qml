import QtQuick
import Vorn.App
import Vorn.Blocks

BlockFace {
    id: root

    objectName: "StartBlockUI"
    color: BlockTheme.start
    iconName: "play_circle_filled"
    key: "TEXT_SB_Start"

    // Shows where the first block goes.
    BlockShape {
        objectName: "DropSlot"
        parent: root
        y: root.headHeight
        width: 540
        height: 68
        visible: root.vacant
        kind: BlockTheme.plainKind
        color: Qt.alpha(Theme.line, 0.18)
        edgeColor: Theme.line

        Icon { x: (parent.width - width) / 2; y: 9; name: "add"; color: Theme.mutedText; size: 36 }
    }
}

import QtQuick
import Vorn.Blocks

BlockFace {
    id: root

    readonly property SingleCommandUI command: block as SingleCommandUI

    objectName: "SingleCommandUI"
    // A saved file can hold other commands, which a run skips.
    color: command.isRobotPose ? BlockTheme.command : BlockTheme.unavailable
    iconName: command.isRobotPose ? "accessibility_new" : "block"
    key: "TEXT_SC_Init"

    ValueButton {
        objectName: "TimeBtn"
        edits: VisualViewBase.Duration
        visible: root.command.useTime
        text: root.command.duration
    }
}

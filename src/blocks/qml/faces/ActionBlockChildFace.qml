import QtQuick
import Vorn.Blocks

BlockFace {
    id: root

    readonly property ActionBlockChildUI joint: block as ActionBlockChildUI
    readonly property int number: Number(joint.jointKey.slice(-2))

    objectName: "ActionBlockChildUI"
    color: BlockTheme.joint
    iconName: number < 12 ? "directions_walk" : number < 20 ? "front_hand" : number === 20 ? "accessibility"
            : number < 23 ? "face" : "rocket_launch"
    key: joint.jointKey

    ValueButton {
        id: button
        objectName: root.joint.isBag ? "BagBtn" : "AngleValBtn"
        edits: root.joint.isBag ? VisualViewBase.Bag : VisualViewBase.Angle
        fieldWidth: root.joint.isBag ? 160 : 100
        text: root.joint.isBag ? "" : root.joint.moveValue + "°"

        Loader {
            parent: button.field
            anchors.centerIn: parent
            Component.onCompleted: if (root.joint.isBag) setSource("BagSummary.qml", {joint: root.joint})
        }
    }
}

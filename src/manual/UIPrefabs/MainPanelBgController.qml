import QtQuick
import Vorn.App
import Vorn.Manual

Item {
    id: root

    required property MainPanelBgController panel
    readonly property MainModeAniController animator: panel.animator

    // The stage leaves room around the robot, so it reaches beyond this item for the feet to stand at its bottom.
    Item {
        anchors.fill: parent
        anchors.topMargin: -root.height * 0.1
        anchors.bottomMargin: -root.height * 0.1

        SharpRobotStage {
            rig: root.animator.rig
            yaw: root.panel.turn.x
            pitch: root.panel.turn.y
            zoom: 0.94
            lift: root.animator.lift
            wingSpread: root.animator.flight
            jet: root.animator.flight * 0.7
            navigationLights: root.animator.isConnect
            lightColor: root.animator.isConnect ? Theme.active : "black"
            eyes: root.animator.waving ? RobotGeometry.HappyEyes
                : root.animator.blinking ? RobotGeometry.ClosedEyes : RobotGeometry.OpenEyes
        }
    }
    DragArea {
        onPressedChanged: pressed ? root.panel.OnBeginDrag() : root.panel.OnEndDrag()
        onDragged: (dx, dy) => root.panel.OnDrag(dx, -dy)
    }
}

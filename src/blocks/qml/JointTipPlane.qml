import QtQuick
import Vorn.App
import Vorn.Blocks
import Vorn.Manual

// Shows on the robot which joint is being pressed.
Card {
    id: root

    required property VisualJointTipScript tip

    objectName: "m_jointTipPlane"
    width: 380
    height: 508
    visible: tip.jointIndex >= 0
    color: Theme.raisedTop
    bottomColor: Theme.panel
    borderColor: Theme.active

    InputBlocker {}

    RobotStage {
        anchors.fill: parent
        anchors.margins: 6
        anchors.bottomMargin: 70
        rig: root.tip.rig
        yaw: root.tip.yaw
        zoom: 1.1
    }

    Heading {
        objectName: "m_jointTipText"
        x: Theme.gap
        y: parent.height - height - 20
        width: parent.width - 2 * x
        key: root.tip.nameKey
        color: Theme.active
        horizontalAlignment: Text.AlignHCenter
    }
}

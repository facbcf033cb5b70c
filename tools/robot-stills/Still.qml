import QtQuick
import Vorn.Manual

RobotStage {
    id: root

    required property var still

    width: 2400
    height: 2400
    zoom: 0.85
    yaw: still.yaw ?? 0
    pitch: still.pitch ?? 0
    rig: RobotRig {
        pose: Array.from({ length: 23 }, (_, joint) => root.still.joints?.[joint] ?? 0)
    }
    robot.eulerRotation.z: still.lean ?? 0
    robot.eyes: still.eyes === "happy" ? RobotGeometry.HappyEyes : still.eyes === "closed" ? RobotGeometry.ClosedEyes : RobotGeometry.OpenEyes
    robot.wingSpread: still.wings ?? 0
    robot.jet: still.jet ?? 0
    robot.lightColor: still.light ?? "black"
    robot.navigationLights: still.navigationLights ?? false
}

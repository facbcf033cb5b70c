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
    lean: still.lean ?? 0
    eyes: still.eyes === "happy" ? RobotGeometry.HappyEyes : still.eyes === "closed" ? RobotGeometry.ClosedEyes : RobotGeometry.OpenEyes
    wingSpread: still.wings ?? 0
    jet: still.jet ?? 0
    lightColor: still.light ?? "black"
    navigationLights: still.navigationLights ?? false
}

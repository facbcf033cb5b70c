import QtQuick
import QtQuick3D
import Vorn.Manual

// The lit robot on a transparent ground, framed so that it fits an item of any shape.
View3D {
    id: root

    readonly property alias robot: robot
    property alias rig: robot.rig
    // Degrees about the robot's middle: positive yaw turns its face to the viewer's right, positive pitch tips it
    // towards the viewer.
    property real yaw: 0
    property real pitch: 0
    property real zoom: 1

    camera: camera
    environment: SceneEnvironment {
        backgroundMode: SceneEnvironment.Transparent
        antialiasingMode: SceneEnvironment.MSAA
        antialiasingQuality: SceneEnvironment.High
    }

    PerspectiveCamera {
        id: camera
        position: Qt.vector3d(0, 35, 400)
        eulerRotation.x: -5
        fieldOfView: 23 / root.zoom
        fieldOfViewOrientation: root.width < root.height ? PerspectiveCamera.Horizontal : PerspectiveCamera.Vertical
        clipNear: 200
        clipFar: 600
    }

    DirectionalLight {
        eulerRotation: Qt.vector3d(-38, -34, 0)
        color: "#FFF4E4"
        brightness: 0.8
    }

    DirectionalLight {
        eulerRotation: Qt.vector3d(-8, 70, 0)
        color: "#A8CCFF"
        brightness: 0.22
    }

    Node {
        objectName: "RobotCenter"
        eulerRotation: Qt.vector3d(root.pitch, root.yaw, 0)

        RobotModel {
            id: robot
            y: -69
        }
    }
}

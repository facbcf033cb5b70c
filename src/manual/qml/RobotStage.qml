pragma ComponentBehavior: Bound

import QtQuick
import QtQuick3D
import Vorn.Manual

// The lit robot on a transparent ground, framed so that it fits an item of any shape.
// The view exists only while it is shown: a hidden one would keep its supersampled target and its buffers.
Item {
    id: root

    property RobotRig rig: RobotRig {}
    // Degrees about the robot's middle: positive yaw turns its face to the viewer's right, positive pitch tips it
    // towards the viewer.
    property real yaw: 0
    property real pitch: 0
    property real zoom: 1
    // Units that the robot is raised above its ground.
    property real lift: 0
    // Degrees that the robot leans sideways about its soles.
    property real lean: 0
    property int eyes: RobotGeometry.OpenEyes
    property real wingSpread: 0
    property real jet: 0
    property color lightColor: "black"
    property bool navigationLights: false

    Repeater {
        model: root.visible ? 1 : 0

        View3D {
            anchors.fill: parent
            camera: camera
            environment: SceneEnvironment {
                backgroundMode: SceneEnvironment.Transparent
                // Multisampling of any count costs more than twice as much in software, for the same smooth edges.
                antialiasingMode: SceneEnvironment.SSAA
                antialiasingQuality: SceneEnvironment.Medium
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
                    y: root.lift - 69
                    eulerRotation.z: root.lean
                    rig: root.rig
                    eyes: root.eyes
                    wingSpread: root.wingSpread
                    jet: root.jet
                    lightColor: root.lightColor
                    navigationLights: root.navigationLights
                }
            }
        }
    }
}

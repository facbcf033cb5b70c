pragma ComponentBehavior: Bound

import QtQuick
import QtQuick3D
import Vorn.Manual

// What moves or shines on the jet pack.
Node {
    id: root

    required property Material armour
    required property real wingSpread
    required property real jet
    required property color lightColor
    required property bool navigationLights

    RobotArmour {
        id: navigationLamp
        tint: "#5BFFEE"
        tintGlow: root.navigationLights ? 1 : 0
    }

    CustomMaterial {
        id: flame
        shadingMode: CustomMaterial.Unshaded
        sourceBlend: CustomMaterial.One
        destinationBlend: CustomMaterial.OneMinusSrcAlpha
        vertexShader: "RobotFlame.vert"
        fragmentShader: "RobotFlame.frag"
    }

    RobotShape {
        shape: RobotGeometry.PackLamp
        material: RobotArmour {
            tint: root.lightColor
            tintGlow: root.lightColor.hsvValue > 0 ? 1 : 0
        }
    }

    Repeater3D {
        model: [1, -1]

        Node {
            id: half

            required property int modelData

            RobotWing {
                side: half.modelData
                spread: root.wingSpread
                armour: root.armour
                lamp: navigationLamp
            }

            RobotShape {
                shape: RobotGeometry.Flame
                material: flame
                visible: root.jet > 0
                position: Qt.vector3d(half.modelData * 10, -15, -4)
                eulerRotation: Qt.vector3d(8, 0, half.modelData * 18)
                scale: Qt.vector3d(0.7 + 0.5 * root.jet, 0.3 + root.jet, 0.7 + 0.5 * root.jet)
            }
        }
    }
}

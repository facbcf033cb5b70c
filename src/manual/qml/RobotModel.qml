pragma ComponentBehavior: Bound

import QtQuick
import QtQuick3D
import Vorn.Manual

// The robot: about 140 units tall, its soles at the origin, facing +z.
Node {
    id: root

    property RobotRig rig: RobotRig {}
    property int eyes: RobotGeometry.OpenEyes // or HappyEyes, ClosedEyes
    property real wingSpread: 0 // 0 folded to 1 open
    property real jet: 0 // 0 off to 1 full
    property color lightColor: "black" // the lamp on the pack; black is off
    property bool navigationLights: false

    readonly property RobotPart head: rig.Part(22)
    readonly property RobotPart pack: rig.Part(23)

    function materialOf(part: RobotPart): Material {
        return part.mark === RobotPart.Error ? errorMaterial : part.mark === RobotPart.Hint ? hintMaterial : normalMaterial;
    }

    RobotArmour {
        id: normalMaterial
        objectName: "NormalMaterial"
    }

    RobotArmour {
        id: errorMaterial
        objectName: "ErrorMaterial"
        tint: "#FF2E3F"
        tintAmount: 1
        tintGlow: 0.2
    }

    RobotArmour {
        id: hintMaterial
        tint: "#1FF0D8"
        tintAmount: 1
        tintGlow: 0.3
    }

    RobotShape {
        shape: RobotGeometry.Pelvis
        material: normalMaterial
    }

    Repeater3D {
        model: 24 // the joints and the pack

        RobotShape {
            required property int index
            readonly property RobotPart part: root.rig.Part(index)

            shape: index
            position: part.position
            rotation: part.rotation
            material: root.materialOf(part)
        }
    }

    RobotShape {
        shape: root.eyes
        position: root.head.position
        rotation: root.head.rotation
        material: normalMaterial
    }

    RobotPackGear {
        position: root.pack.position
        rotation: root.pack.rotation
        armour: root.materialOf(root.pack)
        wingSpread: root.wingSpread
        jet: root.jet
        lightColor: root.lightColor
        navigationLights: root.navigationLights
    }
}

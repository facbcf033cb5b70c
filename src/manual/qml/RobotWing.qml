pragma ComponentBehavior: Bound

import QtQuick
import QtQuick3D
import Vorn.Manual

// A fan of three feathers that slide together and draw in behind the back.
Node {
    id: root

    required property int side // 1 for the left wing, -1 for the right
    required property real spread
    required property Material armour
    required property Material lamp

    position: Qt.vector3d(side * 9.5, 8, 0)
    eulerRotation.y: side * (55 - 43 * spread)

    Repeater3D {
        model: 3

        RobotShape {
            required property int index
            readonly property real size: (1.3 - 0.17 * index) * (0.38 + 0.62 * root.spread)

            shape: RobotGeometry.Feather
            material: root.armour
            z: -1.2 * index
            eulerRotation.z: root.side * (2 + (110 - 24 * index) * root.spread)
            scale: Qt.vector3d(size, size, size)

            RobotShape {
                shape: RobotGeometry.FeatherLamp
                material: root.lamp
            }
        }
    }
}

import QtQuick3D
import Vorn.Manual

Model {
    id: root

    required property int shape
    required property Material material

    materials: [material]
    geometry: RobotGeometry {
        shape: root.shape
    }
}

import QtQuick
import QtQuick3D

// Shows the paint that a shape carries, optionally dyed (tintAmount) or lit from within (tintGlow).
CustomMaterial {
    property color tint: "white"
    property real tintAmount: 0
    property real tintGlow: 0

    vertexShader: "RobotArmour.vert"
    fragmentShader: "RobotArmour.frag"
}

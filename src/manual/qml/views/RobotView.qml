import QtQuick
import Vorn.App
import Vorn.Manual

// The shared robot model on its podium. A drag turns it.
Item {
    id: root

    required property Vorn_MoveModel_Script model
    // The square that holds the robot alone, for snapshots.
    readonly property alias picture: square

    objectName: "RobotTexture"

    Rectangle {
        id: podium

        anchors.horizontalCenter: parent.horizontalCenter
        y: square.y + square.height * 0.915 - height / 2
        width: square.width * 0.62
        height: width
        radius: width / 2
        color: Qt.alpha(Theme.active, 0.14)
        border.color: Qt.alpha(Theme.active, 0.7)
        border.width: 12
        transform: Scale { origin.y: podium.height / 2; yScale: 0.18 }
    }
    Item {
        id: square

        objectName: "robotSquare"
        anchors.centerIn: parent
        width: Math.min(root.width, root.height)
        height: width
        visible: root.model.active

        SharpRobotStage { rig: root.model.rig; yaw: root.model.yaw }
    }
    DragArea {
        // The model turns by the pointer's travel on the screen, whatever the canvas's scale.
        onDraggedInWindow: (position, delta) => turner.OnDrag(position, delta)

        ControlModleRotate { id: turner }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Vorn.App

// Rings that spread from the robot while it is being looked for.
Item {
    id: root

    property real phase

    NumberAnimation on phase { from: 0; to: 1; duration: 2400; loops: Animation.Infinite; running: root.visible }
    Repeater {
        model: 3

        Rectangle {
            required property int index
            readonly property real spread: (root.phase + index / 3) % 1

            anchors.centerIn: parent
            width: root.height
            height: width
            radius: width / 2
            color: Qt.alpha(Theme.active, 0.08)
            border.color: Theme.active
            border.width: 3
            scale: 0.3 + 0.7 * spread
            opacity: 1 - spread
        }
    }
    Picture { anchors.centerIn: parent; width: height; height: root.height * 0.78; name: "robot-stand.png" }
}

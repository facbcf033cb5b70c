pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vorn.App

// The three steps of taking a pose, in pictures: move the robot, sync, tap a slot.
Well {
    Layout.fillWidth: true
    Layout.fillHeight: true

    Picture {
        anchors.fill: parent
        anchors.margins: Theme.smallGap
        anchors.bottomMargin: steps.height + Theme.gap
        name: "tile-pose.svg"
    }
    Row {
        id: steps

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        spacing: 4

        Repeater {
            model: ["pan_tool", "chevron_right", "sync", "chevron_right", "add_box"]

            Icon {
                required property string modelData
                required property int index

                name: modelData
                color: index % 2 ? Theme.line : Theme.active
                size: 52
            }
        }
    }
}

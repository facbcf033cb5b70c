pragma ComponentBehavior: Bound
import QtQuick
import Vorn.App
import Vorn.Manual

// The lock toggles of one limb.
Grid {
    id: root

    required property JointLockPanel panel
    property var joints
    property real cellHeight

    columns: 2
    spacing: 10

    Repeater {
        model: root.joints

        PushButton {
            required property int modelData
            readonly property string number: String(modelData).padStart(2, "0")

            objectName: "JointToggle_" + number
            width: (root.width + root.spacing) / root.columns - root.spacing
            height: root.cellHeight
            horizontalPadding: 14
            alignment: Qt.AlignLeft
            textSize: Theme.smallSize
            key: "Joint" + number
            selected: !root.panel.released[modelData]
            iconName: selected ? "lock" : "lock_open"
            onClicked: root.panel.Toggle(modelData)
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Vorn.App
import Vorn.Manual

PanelView {
    id: root

    required property JointLockPanel panel

    Item {
        id: board

        readonly property real cellHeight: Math.min(130, (height - 2 * Theme.gap - 30) / 6)
        readonly property real sideWidth: Math.min(640, (width - 380) / 2)
        readonly property real armY: cellHeight + Theme.gap
        readonly property real legY: armY + 2 * cellHeight + 10 + Theme.gap

        objectName: "jointsParent"
        width: parent.width
        height: footer.y - Theme.gap

        // The robot faces the viewer, so its right side is on the left.
        JointToggles { x: (board.width - width) / 2; width: 870; columns: 3; panel: root.panel; cellHeight: board.cellHeight; joints: [21, 22, 20] }
        JointToggles { y: board.armY; width: board.sideWidth; panel: root.panel; cellHeight: board.cellHeight; joints: [17, 16, 19, 18] }
        JointToggles { y: board.legY; width: board.sideWidth; panel: root.panel; cellHeight: board.cellHeight; joints: [7, 6, 9, 8, 11, 10] }
        JointToggles { x: board.width - width; y: board.armY; width: board.sideWidth; panel: root.panel; cellHeight: board.cellHeight; joints: [12, 13, 14, 15] }
        JointToggles { x: board.width - width; y: board.legY; width: board.sideWidth; panel: root.panel; cellHeight: board.cellHeight; joints: [0, 1, 2, 3, 4, 5] }
        Item {
            x: (board.width - width) / 2
            y: board.cellHeight
            width: height
            height: board.cellHeight * 5 + 2 * Theme.gap + 30

            SharpRobotStage { rig: root.panel.rig; zoom: 1.08 }
        }
    }
    RowLayout {
        id: footer

        anchors.bottom: parent.bottom
        width: parent.width
        spacing: Theme.gap

        Well {
            Layout.fillWidth: true
            Layout.preferredHeight: 104

            GridLayout {
                anchors.fill: parent
                anchors.margins: Theme.smallGap
                anchors.leftMargin: Theme.gap
                columns: 2
                rowSpacing: 0

                Repeater {
                    model: [["touch_app", 1], ["lock", 2], ["front_hand", 4], ["lock_open", 3]]

                    RowLayout {
                        id: line

                        required property var modelData

                        Layout.fillWidth: true
                        Layout.preferredWidth: 1

                        Icon { name: line.modelData[0]; color: name === "lock" ? Theme.active : Theme.mutedText; size: 30 }
                        Caption { Layout.fillWidth: true; key: "TEXT_JLP_Info" + line.modelData[1]; font.pixelSize: Theme.smallSize }
                    }
                }
            }
        }
        PushButton {
            objectName: "StartBtn"
            Layout.preferredWidth: 280
            Layout.preferredHeight: 104
            primary: true
            iconName: "check"
            key: "TEXT_JLP_Start"
            textSize: Theme.headingSize
            onClicked: root.panel.StartBtnClick()
        }
    }
}

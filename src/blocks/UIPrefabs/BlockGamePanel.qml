import QtQuick
import Vorn.Blocks

BlockScreenView {
    id: root

    required property BlockGamePanel panel

    // Scrolls the first joint that can be taken into view.
    function showNextJoint() {
        const list = blockPalette.jointList
        if (panel.nextJointTemplate < 0)
            return
        const middle = (panel.nextJointTemplate + 0.5) * blockPalette.jointPitch
        list.cancelFlick()
        list.contentY = Math.max(0, Math.min(middle - 430, list.contentHeight - list.height))
    }

    blockPalette.jointPitch: 76

    Connections {
        target: root.panel
        function onNextJointTemplateChanged() { root.showNextJoint() }
    }
    Connections {
        target: root.panel.tabs
        function onChosenChanged() { root.showNextJoint() }
    }
    // The finger never sets off from a template that has been scrolled away.
    Connections {
        target: root.panel.fingers
        function onTipChanged() {
            if (root.panel.fingers.fromName.startsWith("CreatJoint") && !root.blockPalette.jointList.moving)
                root.showNextJoint()
        }
    }

    MissionBadge {
        anchors.right: parent.right
        width: buttons.width
        height: Math.min(buttons.y - 16, 360)
        panel: root.panel
    }

    Column {
        id: buttons
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: play.width
        spacing: 16

        SideButton { objectName: "SaveBtn"; host: root.panel; iconName: "save"; key: "TEXT_CUSTOM_SAVE" }
        SideButton { objectName: "AudioBtn"; host: root.panel; iconName: "music_note"; key: "TEXT_CUSTOM_AUDIO" }
        PlayButton { id: play; primary: !root.panel.canComplete; onClicked: root.panel.BtnClick(objectName) }
        PlayButton {
            objectName: "CompleteBtn"
            visible: root.panel.canComplete
            iconName: "flag"
            key: "TEXT_CUSTOM_COMPLETE"
            onClicked: root.panel.BtnClick(objectName)
        }
    }

    TipPlane {
        parent: root
        anchors.fill: parent
        visible: root.panel.usesTips
        fingers: root.panel.fingers
        workspace: root.workspace
        screen: root
    }
}

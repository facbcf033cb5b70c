import QtQuick
import Vorn.App
import Vorn.Blocks

BlockScreenView {
    id: root

    required property BlockPanel panel

    blockPalette.opacity: 1 - trashZone.opacity

    TrashZone {
        id: trashZone
        y: Theme.margin - root.topInset
        width: root.blockPalette.width
        height: parent.height - y
        trash: root.panel.trash
    }

    Binding {
        target: root.panel.trash
        property: "deleteBlockRect"
        value: Qt.rect(root.paletteColumn.right - trashZone.width, Theme.margin, trashZone.width, trashZone.height)
    }

    Item {
        id: recordTrans
        objectName: "BlockRecordTrans"
        anchors.right: parent.right
        // In a narrow window it stays clear of the start block and its empty slot.
        width: Math.min(Math.min(buttons.y - 16, 330) * 16 / 9, root.width * 0.28)
        height: width * 9 / 16
    }

    IconButton {
        objectName: "CameraBtn"
        anchors.right: parent.right
        visible: recordTrans.children.length === 0
        iconName: "videocam"
        onClicked: root.panel.HeadBtnClick(objectName)
    }

    Column {
        id: buttons
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: play.width
        spacing: 16

        SideButton { objectName: "LoadBtn"; host: root.panel; iconName: "folder_open"; key: "TEXT_CUSTOM_LOAD" }
        SideButton { objectName: "SaveBtn"; host: root.panel; iconName: "save"; key: "TEXT_CUSTOM_SAVE" }
        SideButton {
            objectName: "AudioBtn"
            host: root.panel
            iconName: "music_note"
            key: "TEXT_CUSTOM_AUDIO"
            selected: root.panel.currentAudioFileKey !== "" && root.panel.currentAudioFileKey !== "12/000"
        }
        PlayButton {
            id: play
            iconName: root.panel.isRunning ? "stop" : "play_arrow"
            key: root.panel.isRunning ? "TEXT_ARVP_Stop" : "TEXT_CUSTOM_PLAY"
            onClicked: root.panel.BtnClick(objectName)
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vorn.App
import Vorn.Manual

PoseScreenView {
    id: root

    required property ManualPanel panel
    readonly property bool hasSound: panel.currentAudioFileKey !== "" && panel.currentAudioFileKey !== "12/000"

    screen: panel
    insetName: "ManualRecordTrans"

    leftColumn: Repeater {
        model: [
            ["JointsBtn", "lock_open", "TEXT_JLP_Joint"], ["AudioBtn", "music_note", "TEXT_CUSTOM_AUDIO"],
            ["SaveBtn", "save", "TEXT_CUSTOM_SAVE"], ["LoadBtn", "folder_open", "TEXT_CUSTOM_LOAD"],
            ["CameraBtn", "videocam", "TEXT_RVP_Title"]
        ]

        PushButton {
            required property var modelData

            objectName: modelData[0]
            Layout.fillWidth: true
            Layout.fillHeight: true
            horizontalPadding: Theme.gap
            alignment: Qt.AlignLeft
            iconName: modelData[1]
            key: modelData[2]
            enabled: objectName === "JointsBtn" ? root.panel.hasStarted : objectName !== "CameraBtn" || !root.hasInset
            selected: objectName === "AudioBtn" && root.hasSound
            onClicked: root.panel.HeadBtnClick(objectName)
        }
    }

    rightColumn: [
        StepList {},
        PoseButton {
            objectName: "StartBtn"
            visible: root.panel.showsStart
            primary: true
            iconName: "pan_tool"
            key: "TEXT_CUSTOM_START"
            onClicked: root.panel.HeadBtnClick(objectName)
        },
        PoseButton {
            objectName: "SyncBtn"
            visible: !root.panel.showsStart
            primary: true
            iconName: "sync"
            key: "TEXT_CUSTOM_SYNC"
            onClicked: root.panel.HeadBtnClick(objectName)
        },
        PoseButton {
            objectName: "PlayBtn"
            visible: !root.panel.showsStart || root.panel.isRunning
            selected: root.panel.isRunning
            iconName: selected ? "stop" : "play_arrow"
            key: selected ? "TEXT_ARVP_Stop" : "TEXT_CUSTOM_PLAY"
            onClicked: root.panel.HeadBtnClick(objectName)
        }
    ]

    cover: LazyPage {
        shown: root.panel.showsGuide

        ManualGuidePanel { onStartClicked: root.panel.HeadBtnClick("StartBtn") }
    }
}

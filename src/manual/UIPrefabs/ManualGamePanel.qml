import QtQuick
import QtQuick.Layouts
import Vorn.App
import Vorn.Manual

PoseScreenView {
    id: root

    required property ManualGamePanel panel

    screen: panel

    leftColumn: Card {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.gap
            spacing: Theme.smallGap

            Heading { Layout.fillWidth: true; key: root.panel.missionKey; horizontalAlignment: Text.AlignHCenter }
            Picture { Layout.fillWidth: true; Layout.fillHeight: true; file: root.panel.cover; mipmap: true }
            Paragraph {
                Layout.fillWidth: true
                key: root.panel.missionKey ? root.panel.missionKey + "_Desc" : ""
                color: Theme.mutedText
                font.pixelSize: Theme.smallSize
                horizontalAlignment: Text.AlignHCenter
            }
            Heading {
                objectName: "progress"
                Layout.alignment: Qt.AlignHCenter
                text: root.panel.doneCount + " / " + root.panel.poseCount
                color: Theme.active
                font.pixelSize: Theme.titleSize
            }
        }
    }

    rightColumn: [
        StepList { visible: !root.panel.showsFinish },
        Picture { Layout.fillWidth: true; Layout.fillHeight: true; visible: root.panel.showsFinish; name: "tile-missions.svg" },
        PoseButton {
            objectName: "StartBtn"
            visible: root.panel.showsStart
            primary: true
            iconName: "pan_tool"
            key: "TEXT_CUSTOM_START"
            onClicked: root.panel.BtnClick(objectName)
        },
        PoseButton {
            objectName: "SyncBtn"
            visible: root.panel.showsSync
            primary: true
            iconName: "sync"
            key: "TEXT_CUSTOM_SYNC"
            onClicked: root.panel.BtnClick(objectName)
        },
        PoseButton {
            objectName: "PlayBtn"
            visible: root.panel.showsFinish
            enabled: root.panel.canPlay
            selected: root.panel.isRunning
            iconName: "play_arrow"
            key: "TEXT_CUSTOM_PLAY"
            onClicked: root.panel.BtnClick(objectName)
        },
        PoseButton {
            objectName: "CompleteBtn"
            visible: root.panel.showsFinish
            primary: true
            iconName: "flag"
            key: "TEXT_CUSTOM_COMPLETE"
            onClicked: root.panel.BtnClick(objectName)
        }
    ]
}

import QtQuick
import QtQuick.Layouts
import Vorn.App

RowLayout {
    id: root

    required property RobotPage robot

    objectName: "DevicePanel"
    spacing: Theme.largeGap

    ColumnLayout {
        Layout.fillWidth: false
        Layout.preferredWidth: 330
        spacing: Theme.smallGap

        Picture {
            Layout.fillWidth: true
            Layout.preferredHeight: 400
            name: root.robot.connected ? "robot-wave.png" : "robot-stand.png"
            opacity: root.robot.connected ? 1 : Theme.disabledOpacity
        }
        Heading {
            objectName: "BleName"
            Layout.fillWidth: true
            Layout.preferredHeight: 60
            text: root.robot.connected ? root.robot.bleName : ""
            horizontalAlignment: Text.AlignHCenter
        }
        PushButton {
            objectName: "connectBtn"
            Layout.fillWidth: true
            visible: !root.robot.connected
            primary: true
            iconName: "bluetooth"
            key: "TEXT_Connect"
            onClicked: root.robot.Connect()
        }
        PushButton {
            objectName: "disconnectBtn"
            Layout.fillWidth: true
            visible: root.robot.connected
            iconName: "bluetooth_disabled"
            key: "TEXT_DisconnectBtn"
            onClicked: root.robot.Disconnect()
        }
        // Hidden until the robot has a command for it.
        PushButton { objectName: "shutdownBtn"; visible: false; key: "TEXT_SP_DP_ShutDown"; onClicked: root.robot.ShutDown() }
    }
    ColumnLayout {
        spacing: Theme.smallGap

        Heading { Layout.fillWidth: true; Layout.preferredHeight: 60; key: "TEXT_SP_DP_Info" }
        SettingRow {
            iconName: "bluetooth"
            key: "TEXT_SP_DP_ConnectionStatus"

            Caption {
                key: root.robot.connected ? "TEXT_SP_DP_Connect" : "TEXT_SP_DP_Disconnect"
                color: root.robot.connected ? Theme.active : Theme.mutedText
            }
        }
        SettingRow {
            iconName: "qr_code"
            key: "TEXT_SP_DP_SN"

            Caption { objectName: "snText"; Layout.maximumWidth: 320; text: root.robot.serialNumber || "–" }
        }
        SettingRow {
            iconName: "memory"
            key: "TEXT_SP_DP_Version"

            Caption { objectName: "devVersionText"; Layout.maximumWidth: 320; text: root.robot.version || "–" }
        }
        Well {
            Layout.fillWidth: true
            implicitHeight: 108 + Theme.minTouch + Theme.smallGap

            SettingRow {
                width: parent.width
                color: "transparent"
                borderWidth: 0
                iconName: "volume_up"
                key: "TEXT_SP_DP_Volume"

                Heading { objectName: "nowVolumeText"; visible: root.robot.volume !== 0; text: root.robot.volume; color: Theme.active }
                Icon { objectName: "muteImg"; visible: root.robot.volume === 0; name: "volume_off"; color: Theme.mutedText }
            }
            ValueSlider {
                objectName: "volumeSlider"
                x: Theme.gap
                y: 96
                width: parent.width - 2 * x
                to: 100
                stepSize: 1
                snapMode: ValueSlider.SnapAlways
                value: root.robot.volume
                onMoved: root.robot.VolumeSliderChangeEvent(Math.round(value))
                onPressedChanged: pressed ? root.robot.HoldVolume() : root.robot.CommitVolume()
            }
        }
    }
}

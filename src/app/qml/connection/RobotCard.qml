import QtQuick
import Vorn.App

// One robot that the scan has found.
Pressable {
    id: root

    required property BluetoothItem row

    objectName: row.name
    implicitWidth: 250
    implicitHeight: 340
    onClicked: row.ConnectBtnEvent()

    background: ButtonFace {
        lit: root.hovered || root.down
        selected: root.row.connectType !== BluetoothItem.Idle
        cut: 30
    }
    contentItem: Item {
        Picture { y: 22; width: parent.width; height: 240; name: "robot-wave.png" }
        Caption {
            x: 16
            y: parent.height - height - 14
            width: parent.width - 2 * x
            height: 52
            text: root.row.name
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
        }
        Item {
            x: parent.width - width - 14
            y: 14
            width: 52
            height: 52

            Spinner { width: 52; visible: root.row.connectType === BluetoothItem.Connecting }
            Icon {
                visible: root.row.connectType !== BluetoothItem.Connecting
                name: root.row.connectType === BluetoothItem.Connected ? "check_circle" : "bluetooth"
                color: root.row.connectType === BluetoothItem.Connected ? Theme.active : Theme.sky
                size: 52
            }
        }
    }
}

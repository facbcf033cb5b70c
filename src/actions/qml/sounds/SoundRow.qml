import QtQuick
import QtQuick.Layouts
import Vorn.Actions
import Vorn.App

// A sound: tap it to hear it on the robot.
Item {
    id: root

    required property AudioTipItem row
    required property int index
    // How many rows in a run share a colour; a grid gives each of its lines one.
    property int band: 3
    readonly property color tint: [Theme.sky, Theme.violet, Theme.green][Math.floor(Math.abs(index) / band) % 3]

    objectName: "sound " + row.key

    RowLayout {
        anchors.fill: parent
        anchors.margins: 6
        spacing: 8

        Pressable {
            id: play

            objectName: "PlayBtn"
            Layout.fillWidth: true
            Layout.fillHeight: true
            horizontalPadding: Theme.smallGap
            onClicked: root.row.PlayBtnEvent()

            background: ButtonFace {
                lit: play.hovered || play.down
                selected: root.row.inUse
                glow: 0
                opacity: root.row.locked ? Theme.disabledOpacity : 1
            }
            contentItem: RowLayout {
                spacing: 16
                opacity: root.row.locked ? 0.5 : 1

                Rectangle {
                    implicitWidth: 58
                    implicitHeight: 58
                    radius: 29
                    color: root.row.locked || root.row.isSilence ? Theme.mutedText : root.tint

                    Icon {
                        objectName: "icon"
                        anchors.centerIn: parent
                        name: root.row.locked ? "lock" : root.row.isSilence ? "volume_off" : "play_arrow"
                        color: Theme.well
                        size: 38
                    }
                }
                Caption { objectName: "AudioName"; Layout.fillWidth: true; text: root.row.name }
            }
        }
        PushButton {
            objectName: "useBtn"
            Layout.preferredWidth: 150
            Layout.fillHeight: true
            horizontalPadding: Theme.smallGap
            visible: root.row.canBeChosen
            selected: root.row.inUse
            key: selected ? "TEXT_PA_Using" : "TEXT_PA_Use"
            textSize: Theme.smallSize
            onClicked: root.row.UseBtnEvent()
        }
    }
}

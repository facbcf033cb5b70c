pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vorn.App

ColumnLayout {
    id: root

    required property VoiceCommandPage voice

    objectName: "VoiceCommandPanel"
    spacing: Theme.gap

    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.gap

        Icon { name: "graphic_eq"; color: Theme.active; size: 64 }
        ClickLinkText { Layout.fillWidth: true; key: "TEXT_SP_VCP_TopTitle" }
    }
    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.smallGap

        Repeater {
            model: [
                ["AllBtn", "TEXT_AP_ALL", "apps"], ["GroundBtn", "TEXT_AP_GROUND", "directions_walk"],
                ["SkyBtn", "TEXT_AP_SKY", "rocket_launch"]
            ]

            ChoiceButton {
                required property var modelData

                objectName: modelData[0]
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: Theme.minTouch
                group: root.voice.filter
                key: modelData[1]
                iconName: modelData[2]
            }
        }
    }
    GridView {
        id: grid

        objectName: "commandGrid"
        Layout.fillWidth: true
        Layout.fillHeight: true
        cellWidth: Math.floor(width / 3)
        cellHeight: 84
        clip: true
        model: root.voice.commands
        T.ScrollIndicator.vertical: ScrollMark {}

        delegate: Well {
            id: command

            required property string modelData

            width: grid.cellWidth - Theme.smallGap
            height: grid.cellHeight - Theme.smallGap

            Icon { x: 18; anchors.verticalCenter: parent.verticalCenter; name: "mic"; color: Theme.sky; size: 30 }
            Caption { anchors.fill: parent; anchors.leftMargin: 58; anchors.rightMargin: Theme.smallGap; key: command.modelData }
        }
    }
}

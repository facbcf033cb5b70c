import QtQuick
import QtQuick.Layouts
import Vorn.App
import Vorn.Manual

PanelView {
    id: root

    required property MissionDetialPanel panel

    Card {
        anchors.fill: parent
        anchors.rightMargin: brief.width + Theme.gap
        color: Theme.raised
        bottomColor: Theme.well

        RobotView { model: root.panel.model; anchors.fill: parent; anchors.margins: Theme.smallGap; anchors.bottomMargin: Theme.gap }
        IconButton {
            objectName: "LeftBtn"
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            visible: !root.panel.looping
            enabled: root.panel.canStep
            iconName: "chevron_left"
            onClicked: root.panel.BtnClick(objectName)
        }
        IconButton {
            objectName: "RightBtn"
            x: parent.width - width - Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            visible: !root.panel.looping
            enabled: root.panel.canStep
            iconName: "chevron_right"
            onClicked: root.panel.BtnClick(objectName)
        }
        RichCounter { objectName: "m_progressTag"; x: Theme.largeGap; y: Theme.gap; markup: root.panel.progressTag }
        PushButton {
            objectName: root.panel.looping ? "OncePlayBtn" : "LoopPlayBtn"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.gap
            width: 250
            key: "TEXT_MDP_" + objectName
            iconName: root.panel.looping ? "stop" : "repeat"
            selected: root.panel.looping
            onClicked: root.panel.BtnClick(objectName)
        }
    }
    Card {
        id: brief

        anchors.right: parent.right
        width: 600
        height: parent.height

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.largeGap
            spacing: Theme.smallGap

            Heading { text: root.panel.number; color: Theme.active }
            Heading { objectName: "m_title"; Layout.fillWidth: true; text: root.panel.title; font.pixelSize: Theme.titleSize }
            Paragraph { objectName: "m_desc"; Layout.fillWidth: true; text: root.panel.desc }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Picture { anchors.centerIn: parent; width: parent.width; height: Math.min(300, parent.height); visible: height > 110; name: "tile-missions.svg" }
            }
            PushButton {
                objectName: "StartBtn"
                Layout.fillWidth: true
                key: "TEXT_MDP_StartBtn"
                iconName: "play_arrow"
                primary: true
                onClicked: root.panel.BtnClick(objectName)
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vorn.Actions
import Vorn.App

PanelView {
    id: root

    required property ControlPanel panel

    backdrop: MouseArea { anchors.fill: parent; onPressed: root.panel.OnPointerDown() }

    RowLayout {
        id: modeBar

        width: parent.width
        height: Theme.buttonHeight
        spacing: Theme.smallGap

        ChoiceButton { objectName: "GroundBtn"; Layout.preferredWidth: 220; group: root.panel.modes; iconName: "accessibility_new"; key: "TEXT_AP_GROUND" }
        ChoiceButton { objectName: "SkyBtn"; Layout.preferredWidth: 220; group: root.panel.modes; iconName: "flight"; key: "TEXT_AP_SKY" }
        Paragraph {
            objectName: root.panel.isSky ? "SkyTip" : "BaseTip"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.smallGap
            key: root.panel.isSky ? "TEXT_CP_Reminder_Flight" : "TEXT_CP_Reminder_ Base"
            color: Theme.mutedText
            font.pixelSize: Theme.smallSize
        }
        Item {
            objectName: "packageArea"
            Layout.preferredWidth: 400
            Layout.fillHeight: true

            PushButton {
                objectName: "PackageBtn"
                anchors.fill: parent
                visible: root.panel.hasPackage
                selected: root.panel.isBagOpen
                iconName: selected ? "expand_less" : "rocket_launch"
                key: "TEXT_CP_BPC"
                onClicked: root.panel.BtnClick(objectName)
            }
            Item { objectName: "packageTipPos"; x: -Theme.gap; y: parent.height / 2 }
        }
    }

    // The controller's body: a grip on either side of a display.
    Card {
        id: body

        anchors.fill: parent
        anchors.topMargin: modeBar.height + Theme.gap
        color: Theme.raised
        bottomColor: Theme.panel
        cut: 70

        HandGrip { x: Theme.gap + 8; anchors.verticalCenter: parent.verticalCenter; panel: root.panel; choice: panel.leftHand; side: "Left"; tint: Theme.sky }
        HandGrip { id: rightGrip; x: body.width - width - Theme.gap - 8; anchors.verticalCenter: parent.verticalCenter; panel: root.panel; choice: panel.rightHand; side: "Right"; tint: Theme.violet }
        Item { objectName: "handTipPos"; x: rightGrip.x - Theme.smallGap; y: body.height / 2 }

        Well {
            id: display

            x: rightGrip.width + 2 * Theme.gap + 8
            y: Theme.gap
            width: body.width - 2 * x
            height: moves.y - 2 * y + 8
            color: root.panel.isSky ? "#123A78" : Theme.well
            bottomColor: root.panel.isSky ? "#2C7BC0" : Theme.activeFill
            borderColor: Theme.line
            cut: 32

            Picture {
                objectName: "vornImg"
                anchors.fill: parent
                anchors.margins: Theme.gap
                visible: root.panel.showsRobot
                name: root.panel.isSky ? "robot-fly.png" : "robot-stand.png"
            }
            Item { objectName: "recordTrans"; anchors.fill: parent }
            LazyPage { shown: root.panel.isBagOpen; JetPackCard { controls: root.panel.jetPack } }
            Card {
                objectName: "handContentPanel"
                anchors.fill: parent
                visible: root.panel.openList !== null
                borderColor: Theme.active

                InputBlocker {}
                Grid {
                    anchors.centerIn: parent
                    columns: Math.min(4, Math.ceil(choices.count / 2))
                    spacing: Theme.smallGap

                    Repeater {
                        id: choices

                        model: root.panel.openList?.codes ?? []

                        GestureTile {
                            required property int modelData

                            group: root.panel.openList ?? root.panel.leftHand
                            code: modelData
                        }
                    }
                }
            }
        }
        RowLayout {
            id: moves

            objectName: "actionScrollRect"
            x: display.x
            y: body.height - height - Theme.gap
            width: display.width
            height: 100
            spacing: Theme.smallGap

            Repeater {
                // By count, because a layout in Qt 6.4 may crash on the items that a changed model has destroyed.
                model: root.panel.actionCodes.length

                PushButton {
                    id: move

                    required property int index
                    readonly property int code: root.panel.actionCodes[index]

                    objectName: String(code)
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    leftPadding: 88
                    rightPadding: Theme.smallGap
                    text: pose.title
                    onClicked: root.panel.PlayListAction(code)

                    GesturePicture { id: pose; x: 10; y: 8; width: 80; height: parent.height - 2 * y; code: move.code }
                }
            }
            PushButton {
                objectName: "RestBtn"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                horizontalPadding: Theme.smallGap
                primary: true
                iconName: "restart_alt"
                key: "TEXT_CP_RESET"
                onClicked: root.panel.BtnClick(objectName)
            }
        }
    }

    Card {
        objectName: "waterTips"
        width: parent.width - 400 - Theme.gap
        height: Theme.buttonHeight
        visible: root.panel.jetPack.showsWaterTips
        color: Theme.well
        borderColor: Theme.sky
        cut: 18

        InputBlocker {}
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.gap
            anchors.rightMargin: Theme.gap
            spacing: Theme.smallGap

            Icon { name: "water_drop"; color: Theme.sky }
            Caption { Layout.fillWidth: true; key: "TEXT_CP_WaterTip" }
        }
    }
}

import QtQuick
import Vorn.Actions
import Vorn.App

// One side of the controller: the round button that plays a hand's gesture, and the button that changes it.
Column {
    id: root

    required property ControlPanel panel
    required property GestureChoice choice
    // "Left" or "Right".
    property string side
    property color tint
    readonly property bool isChoosing: panel.openList === choice

    width: 340
    spacing: Theme.gap

    Heading { width: parent.width; height: 48; key: "TEXT_CP_" + root.side + "Hand"; horizontalAlignment: Text.AlignHCenter }
    Pressable {
        id: trigger

        objectName: root.side + "HandBtn"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 310
        height: width
        onClicked: root.panel.BtnClick(objectName)

        background: Rectangle {
            radius: width / 2
            color: Theme.well
            border.color: root.isChoosing ? Theme.active : Theme.line
            border.width: 4

            Rectangle {
                x: 20
                y: 28
                width: parent.width - 2 * x
                height: width - 4
                radius: width / 2
                color: Qt.darker(root.tint, 2.6)
            }
            Rectangle {
                x: 20
                y: trigger.down ? 26 : 14
                width: parent.width - 2 * x
                height: width - 4
                radius: width / 2
                border.color: Qt.lighter(root.tint, 1.25)
                border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.lighter(root.tint, trigger.hovered ? 1.05 : 0.92) }
                    GradientStop { position: 1; color: Qt.darker(root.tint, 1.8) }
                }

                GesturePicture { id: picture; anchors.fill: parent; anchors.margins: 32; code: Number(root.choice.chosen) }
            }
        }
    }
    PushButton {
        objectName: root.side + "HandChooseBtn"
        width: parent.width
        text: picture.title
        iconName: root.isChoosing ? "expand_less" : "swap_horiz"
        selected: root.isChoosing
        onClicked: root.panel.BtnClick(objectName)
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vorn.App
import Vorn.Manual

DialogFrame {
    id: root

    required property PassedMissonTipPanel panel

    title: qsTrId("TEXT_PMTP_Title")
    cardWidth: 1020

    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.largeGap

        Picture { width: 250; height: sounds.height; name: "robot-cheer.png" }
        Column {
            id: sounds

            spacing: Theme.smallGap

            Heading { width: 610; height: 52; key: "TEXT_PMTP_UnLocked"; color: Theme.primaryTop }
            Repeater {
                model: root.panel.soundNames

                Well {
                    id: sound

                    required property string modelData

                    width: 610
                    height: 68

                    Icon { x: 20; anchors.verticalCenter: parent.verticalCenter; name: "volume_up"; color: Theme.active }
                    StretchText { objectName: "soundName"; x: 74; maxWidth: 520; height: parent.height; text: sound.modelData }
                }
            }
        }
    }
    Paragraph {
        objectName: "percentText"
        Layout.fillWidth: true
        visible: text !== ""
        text: root.panel.percentText
        horizontalAlignment: Text.AlignHCenter
    }
    TextBox {
        id: userName

        objectName: "userNameInput"
        Layout.fillWidth: true
        hintKey: "TEXT_PMTP_Input_UsernameTip"
    }
    ButtonRow {
        DialogButton { objectName: "cancelBtn"; key: "TEXT_PMTP_Cancel"; onClicked: root.panel.Close() }
        DialogButton { objectName: "confirmBtn"; key: "TEXT_PMTP_Confirm"; primary: true; onClicked: root.panel.Confirm(userName.text) }
    }
}

import QtQuick
import Vorn.App
import Vorn.Manual

ButtonRow {
    id: root

    required property ProgramDialog dialog

    DialogButton { objectName: "QuitBtn"; key: "TEXT_Cancel"; onClicked: root.dialog.HeadBtnClick(objectName) }
    DialogButton {
        objectName: "OkBtn"
        primary: true
        text: root.dialog.confirmText || qsTrId("TEXT_Confirm")
        onClicked: root.dialog.HeadBtnClick(objectName)
    }
}

import QtQuick
import QtQuick.Layouts
import Vorn.App

DialogFrame {
    id: root

    required property TipPanel panel

    title: panel.title
    closable: true
    closeName: "BackBtn"
    onCloseClicked: panel.BtnClick(closeName)

    Paragraph { objectName: "content"; Layout.fillWidth: true; text: root.panel.content; horizontalAlignment: Text.AlignHCenter }
    ButtonRow {
        DialogButton { objectName: "QuitBtn"; key: "TEXT_Cancel"; onClicked: root.panel.BtnClick(objectName) }
        DialogButton { objectName: "OkBtn"; primary: true; key: "TEXT_Confirm"; onClicked: root.panel.BtnClick(objectName) }
    }
}

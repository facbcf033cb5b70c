import QtQuick
import QtQuick.Layouts
import Vorn.App

DialogFrame {
    id: root

    required property LoginAndSignUpPanel panel

    cardWidth: 700

    Picture { Layout.fillWidth: true; Layout.preferredHeight: 260; name: "robot-think.png" }
    Paragraph {
        objectName: "tipText"
        Layout.fillWidth: true
        text: root.panel.tipText
        font.pixelSize: Theme.headingSize
        horizontalAlignment: Text.AlignHCenter
    }
    ButtonRow {
        DialogButton { objectName: "okBtn"; primary: true; key: "TEXT_Confirm"; onClicked: root.panel.OkBtnEvent() }
    }
}

import QtQuick
import QtQuick.Layouts
import Vorn.App
import Vorn.Manual

DialogFrame {
    id: root

    required property SelectActionStatePanel panel

    title: panel.title

    Paragraph { Layout.fillWidth: true; key: "TEXT_RP_SelectState"; horizontalAlignment: Text.AlignHCenter }
    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap

        StateToggle {
            objectName: "m_landToggle"
            key: "TEXT_AP_GROUND"
            picture: "robot-stand.png"
            chosen: !root.panel.isRack
            onClicked: root.panel.ChooseLand()
        }
        StateToggle {
            objectName: "m_rackToggle"
            key: "TEXT_AP_SKY"
            picture: "robot-fly.png"
            chosen: root.panel.isRack
            onClicked: root.panel.ChooseRack()
        }
    }
    ProgramDialogButtons { dialog: root.panel }
}

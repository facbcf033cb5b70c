import QtQuick
import QtQuick.Layouts
import Vorn.Actions
import Vorn.App

DialogFrame {
    id: root

    required property ActionTipPanel panel

    title: qsTrId("TEXT_ATP_Title")
    cardWidth: 1280

    Paragraph { Layout.fillWidth: true; key: "TEXT_ATP_Info"; horizontalAlignment: Text.AlignHCenter }
    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap

        Repeater {
            model: ["Packsack", "KnifeRight", "GunRight", "RightPalm", "Fenn"]

            PartCard { required property string modelData; part: modelData; namesSide: false }
        }
    }
    Paragraph { Layout.fillWidth: true; key: "TEXT_ATP_Pressed"; color: Theme.active; horizontalAlignment: Text.AlignHCenter }
    Paragraph { Layout.fillWidth: true; key: "TEXT_ATP_Content"; color: Theme.mutedText; horizontalAlignment: Text.AlignHCenter }
    DialogButton {
        objectName: "CloseBtn"
        Layout.alignment: Qt.AlignHCenter
        key: "TEXT_ATP_Sure"
        primary: true
        onClicked: root.panel.Close()
    }
}

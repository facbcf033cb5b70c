import QtQuick
import QtQuick.Layouts
import Vorn.Actions
import Vorn.App

DialogFrame {
    id: root

    required property ActionPartTipPanel panel

    title: qsTrId("TEXT_ATP_Title")
    cardWidth: 960
    closable: true
    onCloseClicked: panel.Close()

    Paragraph { Layout.fillWidth: true; key: "TEXT_ATP_Content"; horizontalAlignment: Text.AlignHCenter }
    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap

        Repeater {
            model: root.panel.parts

            PartCard { required property string modelData; part: modelData }
        }
    }
    DialogButton {
        objectName: "confirmBtn"
        Layout.alignment: Qt.AlignHCenter
        key: "TEXT_PAP_PLAY"
        iconName: "play_arrow"
        primary: true
        onClicked: root.panel.ConfirmBtnClicked()
    }
}

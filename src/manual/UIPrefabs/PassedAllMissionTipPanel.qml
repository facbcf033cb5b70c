import QtQuick
import QtQuick.Layouts
import Vorn.App
import Vorn.Manual

DialogFrame {
    id: root

    required property PassedAllMissionTipPanel panel

    title: qsTrId("TEXT_PMTP_End_Title")

    Picture { Layout.fillWidth: true; Layout.preferredHeight: 360; name: "robot-fly.png" }
    Paragraph { Layout.fillWidth: true; key: "TEXT_PMTP_End_Subtitle"; horizontalAlignment: Text.AlignHCenter }
    ButtonRow {
        DialogButton { objectName: "confirmBtn"; key: "TEXT_Confirm"; primary: true; onClicked: root.panel.Close() }
    }
}

import QtQuick
import QtQuick.Layouts
import Vorn.App

// Shown on the very first visit to the pose editor.
DialogFrame {
    id: root

    signal startClicked

    objectName: "ManualGuidePanel"
    title: qsTrId("TEXT_CPP_Manual_Title")
    cardWidth: 980

    Picture { Layout.fillWidth: true; Layout.preferredHeight: 220; name: "tile-pose.svg" }
    Paragraph { objectName: "DescText"; Layout.fillWidth: true; key: "TEXT_MGP_Desc"; horizontalAlignment: Text.AlignHCenter }
    ButtonRow {
        DialogButton { objectName: "StartBtn"; primary: true; key: "TEXT_CUSTOM_START"; onClicked: root.startClicked() }
    }
}

import QtQuick
import QtQuick.Layouts
import Vorn.Actions
import Vorn.App

DialogFrame {
    id: root

    required property DownCenterItemDetailTipPanel panel

    cardWidth: 1000
    padding: Theme.margin
    closable: true
    onCloseClicked: panel.Close()

    Caption {
        Layout.fillWidth: true
        Layout.leftMargin: Theme.minTouch
        Layout.rightMargin: Theme.minTouch
        text: root.panel.name
        font.pixelSize: Theme.titleSize
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
    }
    Well {
        Layout.fillWidth: true
        Layout.preferredHeight: (root.cardWidth - 2 * root.padding) * 9 / 16

        Item {
            anchors.fill: parent
            visible: !root.panel.downloading

            VideoView { anchors.fill: parent; visible: !root.panel.previewFailed; controller: root.panel.videoPlayController }
            EmptyState { anchors.centerIn: parent; visible: root.panel.previewFailed; picture: "no-signal.svg"; key: "TEXT_LoadFailed" }
        }
        Column {
            objectName: "downloadingPanel"
            anchors.centerIn: parent
            visible: root.panel.downloading
            spacing: Theme.gap

            EmptyState { picture: "robot-fly.png"; key: "TEXT_Downloading" }
            Spinner { anchors.horizontalCenter: parent.horizontalCenter }
        }
    }
    Caption {
        objectName: "failure"
        Layout.fillWidth: true
        visible: key !== ""
        key: root.panel.failureKey
        color: Theme.error
        horizontalAlignment: Text.AlignHCenter
    }
    DialogButton {
        objectName: "downloadBtn"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 420
        enabled: !root.panel.downloading
        key: "TEXT_TextDownloadBtn"
        iconName: "file_download"
        primary: true
        onClicked: root.panel.DownloadBtnCliked()
    }
}

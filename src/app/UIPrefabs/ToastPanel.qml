import QtQuick
import Vorn.App

Item {
    id: root

    required property ToastPanel panel

    Card {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.78 - height / 2
        width: message.contentWidth + 2 * Theme.largeGap
        height: message.height + 2 * Theme.gap
        color: Theme.well
        borderColor: Theme.active
        cut: 20

        NumberAnimation on scale { from: 0.8; to: 1; duration: Theme.smooth; easing.type: Easing.OutBack }
        Paragraph {
            id: message

            objectName: "toastTxt"
            anchors.centerIn: parent
            width: 1100
            text: root.panel.text
            horizontalAlignment: Text.AlignHCenter
        }
    }
}

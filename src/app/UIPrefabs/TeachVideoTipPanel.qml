import QtQuick
import QtQuick.Layouts
import Vorn.App

DialogFrame {
    id: root

    required property TeachVideoTipPanel panel

    title: qsTrId("TEXT_PVP_Title")
    cardWidth: Math.min(width - 2 * Theme.margin, (height - 220) * 16 / 9 + 2 * padding)
    padding: Theme.margin
    closable: true
    onCloseClicked: panel.Close()

    Well {
        Layout.fillWidth: true
        Layout.preferredHeight: (root.cardWidth - 2 * root.padding) * 9 / 16

        VideoView { anchors.fill: parent; visible: !root.panel.failed; controller: root.panel.videoPlayController }
        EmptyState { anchors.centerIn: parent; visible: root.panel.failed; picture: "no-signal.svg"; key: "TEXT_LoadFailed" }
    }
}

import QtQuick
import Vorn.App

PanelView {
    id: root

    required property PlayVideoPanel panel

    Card {
        anchors.fill: parent

        VideoView { anchors.fill: parent; anchors.margins: 20; controller: root.panel.videoPlayController }
    }
}

import QtQuick
import Vorn.Actions
import Vorn.App

PanelView {
    id: root

    required property PlayAudioPanel panel

    Card {
        anchors.fill: parent

        SoundGrid {
            anchors.fill: parent
            anchors.margins: Theme.gap
            columns: Math.floor(width / 460)
            model: root.panel.sounds
        }
    }
}

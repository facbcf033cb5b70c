import QtQuick
import Vorn.App
import Vorn.DevTests

SceneView {
    id: root

    required property PlayerScene panel

    BarePlayer { anchors.fill: parent; anchors.bottomMargin: help.height; scene: root.panel }
    Caption { id: help; anchors.bottom: parent.bottom; anchors.horizontalCenter: parent.horizontalCenter; text: "A logs the buffered range." }
}

import QtQuick
import Vorn.App

Pressable {
    id: root

    required property On_Off_Btn model

    implicitWidth: 128
    onPressed: model.Press()

    background: Item {
        CutPanel {
            anchors.fill: parent
            anchors.topMargin: 7
            anchors.bottomMargin: 7
            color: root.model.looksOn ? Theme.activeFill : Theme.well
            borderColor: root.model.looksOn ? Theme.active : Theme.line
            glow: root.model.looksOn ? 10 : 0
            cut: 16

            CutPanel {
                x: root.model.looksOn ? parent.width - width - 7 : 7
                y: 7
                width: 54
                height: parent.height - 14
                color: root.model.looksOn ? Theme.active : Theme.mutedText
                cut: 12

                Behavior on x { NumberAnimation { duration: Theme.quick } }
                Icon { anchors.centerIn: parent; name: root.model.looksOn ? "check" : "close"; color: Theme.well; size: 28 }
            }
        }
    }
}

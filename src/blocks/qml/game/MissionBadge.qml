pragma ComponentBehavior: Bound
import QtQuick
import Vorn.App
import Vorn.Blocks

// The mission being played, and how many of its steps are settled.
Card {
    id: root

    required property BlockGamePanel panel

    InputBlocker {}

    Picture {
        anchors.fill: parent
        anchors.margins: Theme.smallGap
        anchors.bottomMargin: root.height - name.y
        file: root.panel.missionCover
        mipmap: true
    }

    Caption {
        id: name
        x: Theme.smallGap
        y: steps.y - height - 8
        width: root.width - 2 * x
        height: 40
        key: root.panel.nameKey
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
    }

    Row {
        id: steps
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - 36
        spacing: 7

        Repeater {
            model: root.panel.stepCount

            Rectangle {
                required property int index
                width: 18
                height: 18
                radius: 9
                color: index < root.panel.settledSteps ? Theme.green : Theme.well
                border.color: index < root.panel.settledSteps ? Theme.green
                            : index === root.panel.settledSteps ? Theme.active : Theme.line
                border.width: 3
            }
        }
    }
}

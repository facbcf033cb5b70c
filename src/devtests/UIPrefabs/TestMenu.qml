pragma ComponentBehavior: Bound
import QtQuick
import Vorn.App
import Vorn.DevTests

PanelView {
    id: root

    required property TestMenu panel

    Grid {
        anchors.centerIn: parent
        visible: !root.panel.scene
        columns: 2
        spacing: Theme.gap

        Repeater {
            model: root.panel.sceneNames

            PushButton {
                required property string modelData

                objectName: modelData + "Btn"
                width: 560
                text: modelData
                onClicked: root.panel.OpenScene(modelData)
            }
        }
    }
    ViewSlot { width: parent.width; height: log.y - Theme.gap; view: root.panel.scene }
    Well {
        id: log

        anchors.bottom: parent.bottom
        width: parent.width
        height: 220
        visible: root.panel.scene !== null

        Column {
            anchors.fill: parent
            anchors.margins: Theme.smallGap

            Repeater {
                model: root.panel.logLines

                Caption {
                    required property string modelData
                    property bool mayElide: true

                    width: log.width - Theme.gap
                    height: 32
                    text: modelData
                    color: Theme.mutedText
                    font.pixelSize: Theme.smallSize
                    fontSizeMode: Text.FixedSize
                }
            }
        }
    }
}

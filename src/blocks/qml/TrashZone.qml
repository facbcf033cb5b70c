import QtQuick
import Vorn.App
import Vorn.Blocks

// Takes the palette's place during a drag. The bin opens its lid for a block that it would swallow.
AsyncImage {
    id: root

    required property BlockTrash trash
    readonly property color ink: trash.highlighted ? Theme.active : Theme.mutedText

    objectName: trash.highlighted ? "DeleteBlockHL" : "DeleteBlockNormal"
    source: "qrc:/assets/pictures/" + (trash.highlighted ? "trash-zone-lit.svg" : "trash-zone.svg")
    sourceSize.height: height * Ui.pixelRatio
    opacity: trash.shown ? 1 : 0
    visible: opacity > 0

    Behavior on opacity { NumberAnimation { duration: Theme.smooth } }

    Rectangle {
        anchors.centerIn: parent
        width: 116
        height: 136
        radius: 18
        color: root.ink
        scale: root.trash.highlighted ? 1.3 : 1

        Behavior on scale { NumberAnimation { duration: Theme.smooth; easing.type: Easing.OutBack } }

        Row {
            anchors.centerIn: parent
            spacing: 17

            Repeater {
                model: 3
                Rectangle { width: 11; height: 88; radius: 5; color: Theme.well }
            }
        }

        Rectangle {
            x: -15
            y: -27
            width: 146
            height: 19
            radius: 9
            color: root.ink
            transformOrigin: Item.BottomLeft
            rotation: root.trash.highlighted ? -38 : 0

            Behavior on rotation { NumberAnimation { duration: Theme.smooth; easing.type: Easing.OutBack } }

            Rectangle { x: 49; y: -15; width: 48; height: 24; radius: 9; color: root.ink }
        }
    }
}

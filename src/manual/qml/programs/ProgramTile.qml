import QtQuick
import Vorn.App
import Vorn.Manual

// One saved program. The selected one shows its whole name.
Pressable {
    id: root

    required property ProgramRow program
    property alias picture: emblem.name
    property bool chosen

    objectName: program?.key ?? ""

    background: ButtonFace { lit: root.hovered || root.down; selected: root.chosen; glow: 0; cut: 24 }
    contentItem: Item {
        Picture { id: emblem; anchors.fill: parent; anchors.margins: 18; anchors.bottomMargin: 70 }
        Caption {
            objectName: root.chosen ? "ActionNameGrey" : "ActionName"
            x: 16
            y: parent.height - height - 14
            width: parent.width - 2 * x
            height: 48
            text: (root.chosen ? root.program?.name : root.program?.shortName) ?? ""
            color: root.chosen ? Theme.active : Theme.text
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
        }
    }
}

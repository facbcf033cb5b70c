import QtQuick
import Vorn.Actions
import Vorn.App

// An accessory with its name.
Well {
    id: root

    required property string part
    property bool namesSide: true
    readonly property string side: part.includes("Left") ? "TEXT_ATP_LeftHand" : part.includes("Right") ? "TEXT_ATP_RightHand" : ""

    width: 216
    height: namesSide ? 290 : 256
    color: Theme.raisedTop
    bottomColor: Theme.well

    Column {
        x: Theme.smallGap
        y: Theme.gap
        width: parent.width - 2 * x

        PartIcon { width: parent.width; height: 170; part: root.part }
        Caption {
            width: parent.width
            height: 48
            key: root.part === "Packsack" ? "TEXT_ATP_BackPack" : root.part === "Fenn" ? "TEXT_ATP_Cat"
                : /Knife/.test(root.part) ? "TEXT_ATP_Knife" : /Gun|Rifle/.test(root.part) ? "TEXT_ATP_Spear" : "TEXT_ATP_Glove"
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
        }
        Caption {
            width: parent.width
            visible: root.namesSide
            key: root.side
            color: Theme.mutedText
            font.pixelSize: Theme.smallSize
            horizontalAlignment: Text.AlignHCenter
        }
    }
}

import QtQuick
import Vorn.App
import Vorn.Manual

Pressable {
    id: root

    required property OneManualActionRectScript row

    objectName: "slot " + row.label
    implicitWidth: 148
    implicitHeight: 148
    enabled: !row.isLock
    onClicked: row.MClick()

    background: CutPanel {
        color: root.row.isHaveData ? Theme.raisedTop : root.hovered ? Theme.raised : Theme.well
        bottomColor: root.row.isHaveData ? Theme.activeFill : Theme.well
        borderColor: root.row.hasCue ? Theme.primary : root.row.canDelete ? Theme.active : Theme.line
        borderWidth: root.row.hasCue || root.row.canDelete ? 4 : 2
        glow: root.row.hasCue || root.row.canDelete ? 10 : 0
    }
    contentItem: Item {
        ImageView { id: thumbnail; objectName: "saveAndShowImg"; anchors.fill: parent; anchors.margins: 6; image: root.row.thumbnail }
        Icon {
            objectName: root.row.isLock ? "LockedIcon" : root.row.hasCue ? "TipPlane" : "AddImg"
            anchors.centerIn: parent
            visible: thumbnail.empty
            name: root.row.isLock ? "lock" : root.row.isHaveData ? "accessibility_new" : root.row.hasCue ? "touch_app" : "add"
            color: root.row.hasCue ? Theme.primary : Theme.mutedText
            size: 64
        }
        Caption {
            objectName: "NumText"
            x: 14
            y: 8
            visible: !root.row.isLock
            text: root.row.label
            color: Theme.mutedText
            font.pixelSize: Theme.smallSize
            font.bold: true
        }
        Rectangle {
            objectName: "ClearIconObj"
            x: parent.width - width - 8
            y: 8
            width: 46
            height: 46
            radius: 23
            visible: root.row.canDelete
            color: Theme.text

            Icon { anchors.centerIn: parent; name: "delete"; color: Theme.well; size: 32 }
        }
    }
}

import QtQuick
import Vorn.Actions
import Vorn.App

Pressable {
    id: root

    required property DownCenterItem row

    objectName: row.name
    onClicked: row.PlayVideoEvent()

    CutPanel {
        anchors.fill: parent
        anchors.margins: 10
        color: Theme.raisedTop
        bottomColor: Theme.raised
        borderColor: root.hovered ? Theme.active : Theme.line
        cut: 24

        ImageView {
            id: cover

            objectName: "itemImg"
            anchors.fill: parent
            anchors.margins: 16
            anchors.bottomMargin: 68
            image: root.row.cover
            crop: true

            Picture { anchors.fill: parent; visible: cover.empty; name: "tile-actions.svg" }
            ActionSigns { x: 10; y: 10; sign: root.row.sign }
        }
        Caption {
            objectName: "textName"
            anchors.top: cover.bottom
            anchors.bottom: parent.bottom
            x: Theme.gap
            width: parent.width - 104
            text: root.row.name
            font.bold: true
        }
        Icon { x: parent.width - 70; y: parent.height - 58; name: "play_circle_filled"; color: Theme.active; size: 46 }
    }
}

import QtQuick
import Vorn.App

// The big button of one feature.
Pressable {
    id: root

    property string key
    property string picture
    property color tint

    implicitWidth: 380
    implicitHeight: 290

    background: TileCard {
        tint: root.tint
        lit: root.hovered || root.down
        cut: 44
    }
    contentItem: Item {
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14
            width: height
            height: parent.height - 92
            name: root.picture
            scale: root.hovered ? 1.06 : 1

            Behavior on scale { NumberAnimation { duration: Theme.smooth; easing.type: Easing.OutBack } }
        }
        Heading {
            x: 28
            y: parent.height - height - 20
            width: parent.width - 2 * x
            height: 56
            key: root.key
            horizontalAlignment: Text.AlignHCenter
        }
    }
}

import QtQuick
import Vorn.App

// Ground or flight stand.
Pressable {
    id: root

    property alias key: label.key
    property alias picture: figure.name
    property bool chosen

    implicitWidth: 370
    implicitHeight: 360

    background: ButtonFace { lit: root.hovered || root.down; selected: root.chosen; cut: 32 }
    contentItem: Item {
        Picture { id: figure; anchors.fill: parent; anchors.margins: Theme.gap; anchors.bottomMargin: 86; opacity: root.chosen ? 1 : 0.55 }
        Icon { x: parent.width - width - 18; y: 18; visible: root.chosen; name: "check_circle"; color: Theme.active; size: 48 }
        Heading {
            id: label

            x: Theme.gap
            y: parent.height - height - 16
            width: parent.width - 2 * x
            height: 56
            color: Qt.alpha(Theme.active, root.chosen ? 1 : 0.5)
            horizontalAlignment: Text.AlignHCenter
        }
    }
}

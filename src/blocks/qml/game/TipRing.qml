import QtQuick
import Vorn.Blocks

// A ring around the item's position, outlined so that it shows on any colour.
Item {
    id: root

    property real size: 76

    Rectangle {
        anchors.centerIn: parent
        width: root.size + 6
        height: width
        radius: width / 2
        color: "transparent"
        border.color: BlockTheme.shadow
        border.width: 12
    }

    Rectangle {
        anchors.centerIn: parent
        width: root.size
        height: width
        radius: width / 2
        color: Qt.alpha(BlockTheme.hint, 0.15)
        border.color: BlockTheme.hint
        border.width: 6
    }
}

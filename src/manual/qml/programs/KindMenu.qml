import QtQuick
import Vorn.App
import Vorn.Manual

// The choice between poses and blocks, for programming and for missions.
Row {
    id: root

    // What the keys of the four texts begin with.
    required property string keyPrefix
    property alias manualRobot: manual.robot
    property alias manualTipKey: manual.tipKey
    property alias blockRobot: block.robot
    readonly property size tileSize: Qt.size(Math.min(820, (parent.width - 3 * spacing) / 2), Math.min(860, parent.height - spacing))

    signal chosen(string name)

    anchors.centerIn: parent
    spacing: Theme.largeGap

    KindTile {
        id: manual

        objectName: "CustomizeBtn"
        width: root.tileSize.width
        height: root.tileSize.height
        titleKey: root.keyPrefix + "_Manual_Title"
        contentKey: root.keyPrefix + "_Manual_Content"
        emblem: "tile-pose.svg"
        tint: Theme.violet
        onClicked: root.chosen(objectName)
    }
    KindTile {
        id: block

        objectName: "BlockBtn"
        width: root.tileSize.width
        height: root.tileSize.height
        titleKey: root.keyPrefix + "_Block_Title"
        contentKey: root.keyPrefix + "_Block_Content"
        emblem: "tile-program.svg"
        tint: Theme.sky
        onClicked: root.chosen(objectName)
    }
}

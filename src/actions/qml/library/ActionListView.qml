pragma ComponentBehavior: Bound
import QtQuick
import Vorn.Actions
import Vorn.App

TileGrid {
    id: root

    required property ActionList actions

    objectName: "myActionItemParentTrans"
    cellHeight: 280
    model: actions.shownRows
    delegate: ActionTile { width: root.cellWidth; height: root.cellHeight }

    EmptyState {
        parent: root
        anchors.centerIn: parent
        width: Math.min(640, root.width)
        visible: root.count === 0
        key: "TEXT_AP_NoneAction"
    }
}

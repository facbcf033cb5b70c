pragma ComponentBehavior: Bound
import QtQuick
import Vorn.Actions
import Vorn.App

TileGrid {
    id: root

    required property ActionList actions
    readonly property bool editing: actions.inEditor

    objectName: "myActionItemParentTrans"
    cellHeight: 280
    model: actions.shownRows
    delegate: ActionTile { width: root.cellWidth; height: root.cellHeight }
    // Only the user's own programs can be deleted, and they come last; keep them in view if the window changes.
    onEditingChanged: if (editing) positionViewAtEnd()
    onHeightChanged: if (editing) positionViewAtEnd()

    EmptyState {
        parent: root
        anchors.centerIn: parent
        width: Math.min(640, root.width)
        visible: root.count === 0
        key: "TEXT_AP_NoneAction"
    }
}

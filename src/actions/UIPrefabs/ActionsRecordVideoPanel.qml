import QtQuick
import Vorn.App
import Vorn.Actions

PanelView {
    id: root

    required property ActionsRecordVideoPanel panel

    Viewfinder {
        anchors.fill: parent
        anchors.rightMargin: shelf.width + Theme.gap
        screen: root.panel
        startKey: "TEXT_ARVP_Start"
        stopKey: "TEXT_ARVP_Stop"
    }
    Card {
        id: shelf

        anchors.right: parent.right
        width: 2 * list.minCellWidth + 2 * Theme.smallGap
        height: parent.height

        ActionListView {
            id: list

            anchors.fill: parent
            anchors.margins: Theme.smallGap
            minCellWidth: 260
            actions: root.panel.actions
        }
    }
}

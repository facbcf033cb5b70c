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

        // In a tall window a second column would leave little of the camera's wide picture.
        readonly property int columns: root.width > 1.5 * root.height ? 2 : 1

        anchors.right: parent.right
        width: columns * list.minCellWidth + 2 * Theme.smallGap
        height: parent.height

        ActionListView {
            id: list

            anchors.fill: parent
            anchors.margins: Theme.smallGap
            minCellWidth: 270
            actions: root.panel.actions
        }
    }
}

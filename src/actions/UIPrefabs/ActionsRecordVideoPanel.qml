import QtQuick
import Vorn.App
import Vorn.Actions

PanelView {
    id: root

    required property ActionsRecordVideoPanel panel

    Viewfinder {
        anchors.fill: parent
        screen: root.panel
        startKey: "TEXT_ARVP_Start"
        stopKey: "TEXT_ARVP_Stop"
    }
}

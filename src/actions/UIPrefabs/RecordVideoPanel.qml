import QtQuick
import Vorn.App
import Vorn.Actions

Item {
    id: root

    required property RecordVideoPanel panel

    Item {
        id: wholeWindow

        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: Theme.navBarHeight
    }
    Viewfinder {
        parent: (root.panel.slotName && Ui.FindItem(root.panel.slotName)) || wholeWindow
        anchors.fill: parent
        enabled: root.enabled
        screen: root.panel
        startKey: "TEXT_RVP_Start"
        stopKey: "TEXT_RVP_Stop"
    }
}

import QtQuick
import Vorn.Actions
import Vorn.App

PanelView {
    id: root

    required property DownActionsPanel panel

    IconButton { objectName: "BackBtn"; iconName: "arrow_back"; onClicked: root.panel.BtnClick(objectName) }
    EmptyState { anchors.centerIn: parent; key: "TEXT_AP_NoneAction" }
}

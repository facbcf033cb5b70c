import QtQuick
import Vorn.App

// The layers of the window, from back to front. The stage puts each view's template into its layer.
FocusScope {
    id: root

    required property UIManager panels
    required property TipManager overlays

    anchors.fill: parent
    focus: true
    Keys.onPressed: event => root.panels.KeyPressed(event.key)

    Item { objectName: "panelLayer"; anchors.fill: parent }
    Item { objectName: "behindBarLayer"; anchors.fill: parent }
    ViewSlot { anchors.fill: parent; z: 2; view: root.overlays.navBar }
    Item { id: overlayLayer; objectName: "overlayLayer"; anchors.fill: parent; z: 3 }
    WaitingPanel {
        anchors.fill: parent
        // Below the bar, so that back stays within reach, unless an overlay covers the bar anyway.
        z: overlayLayer.children.length > 0 ? 4 : 1
        visible: root.overlays.waiting
    }
    Item { objectName: "dialogLayer"; anchors.fill: parent; z: 5 }
    Item { objectName: "toastLayer"; anchors.fill: parent; z: 6 }
}

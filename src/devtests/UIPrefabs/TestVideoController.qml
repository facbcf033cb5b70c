import QtQuick
import Vorn.App
import Vorn.DevTests

SceneView {
    id: root

    required property TestVideoController panel

    BarePlayer { anchors.fill: parent; anchors.bottomMargin: buttons.height + Theme.smallGap; scene: root.panel }
    Row {
        id: buttons

        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        IconButton { objectName: "beforeBtn"; iconName: "skip_previous"; onClicked: root.panel.ClickedBeforeBtn() }
        IconButton { objectName: "startBtn"; iconName: "play_arrow"; onClicked: root.panel.ClickedStartBtn() }
        IconButton { objectName: "pauseBtn"; iconName: "pause"; onClicked: root.panel.ClickedPauseBtn() }
        IconButton { objectName: "nextBtn"; iconName: "skip_next"; onClicked: root.panel.ClickedNextBtn() }
    }
}

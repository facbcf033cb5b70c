import QtQuick
import Vorn.App

PanelView {
    required property BasePanel panel

    Column {
        anchors.centerIn: parent
        spacing: Theme.largeGap

        Picture { width: 560; height: 460; name: "robot-fly.png" }
        Spinner { anchors.horizontalCenter: parent.horizontalCenter }
    }
}

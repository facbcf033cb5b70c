import QtQuick
import Vorn.App
import Vorn.Manual

PanelView {
    required property CompleteActionPanel panel

    EmptyState { anchors.centerIn: parent; picture: "robot-cheer.png"; key: "TEXT_PMTP_Title" }
}

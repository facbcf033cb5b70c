import QtQuick
import Vorn.App

// Blocks the screen while the robot or the service is awaited.
Rectangle {
    objectName: "WaitingPanel"
    color: Qt.alpha(Theme.background, 0.55)

    InputBlocker {}
    Card {
        anchors.centerIn: parent
        width: 190
        height: 190
        borderColor: Theme.active

        Spinner { anchors.centerIn: parent; width: 110 }
    }
}

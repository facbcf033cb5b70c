import QtQuick
import Vorn.App
import Vorn.Manual

// Fills its parent with as many pixels as the display has there, however the canvas is scaled.
RobotStage {
    readonly property real density: Ui.pixelRatio / Screen.devicePixelRatio

    anchors.centerIn: parent
    width: parent.width * density
    height: parent.height * density
    scale: 1 / density
}

import QtMultimedia
import QtQuick
import Vorn.DevTests

VideoOutput {
    required property PlayerScene scene

    Component.onCompleted: scene.SetOutput(videoSink)
}

import QtMultimedia
import QtQuick
import Vorn.App

VideoOutput {
    required property LogoControlScript logo

    fillMode: VideoOutput.PreserveAspectCrop
    Component.onCompleted: logo.PlayOn(videoSink)
}

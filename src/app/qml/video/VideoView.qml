import QtMultimedia
import QtQuick
import Vorn.App

// A video with its controls: a tap pauses or plays, the timeline seeks.
Rectangle {
    id: root

    required property VideoPlayController controller

    objectName: "videoPlayController"
    color: Theme.background

    VideoOutput {
        objectName: "videoOutput"
        anchors.fill: parent
        Component.onCompleted: root.controller.SetOutput(videoSink)
    }
    MouseArea {
        anchors.fill: parent
        enabled: !root.controller.loading
        onClicked: root.controller.PlayAndPause()
    }
    Spinner { objectName: "loding"; anchors.centerIn: parent; visible: root.controller.loading }
    Card {
        objectName: "image"
        anchors.centerIn: parent
        width: 132
        height: 132
        visible: opacity > 0
        opacity: root.controller.iconAlpha
        color: Theme.scrim
        borderColor: Theme.active

        Icon {
            anchors.centerIn: parent
            name: root.controller.hasPauseLook ? "pause" : "play_arrow"
            color: Theme.active
            size: 84
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 110
        visible: root.controller.sliderShown
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: Theme.scrim }
        }

        VideoTimeline {
            anchors.bottom: parent.bottom
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            controller: root.controller
        }
    }
}

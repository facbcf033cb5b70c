pragma ComponentBehavior: Bound
import QtQuick
import Vorn.App

// A video's slider, over bars for what has arrived and what has been played.
MouseArea {
    id: root

    required property VideoPlayController controller

    objectName: "slider"
    height: Theme.minTouch
    hoverEnabled: true
    preventStealing: true
    onEntered: controller.OnTimelineBeginHover()
    onExited: controller.OnTimelineEndHover()
    onPressed: controller.OnTimeSliderBeginDrag(mouseX / width)
    onPositionChanged: if (pressed) controller.OnTimeSliderDrag(mouseX / width)
    onReleased: controller.OnTimeSliderEndDrag()
    onCanceled: controller.OnTimeSliderEndDrag()

    Rectangle {
        id: track

        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: root.controller.sliderEnlarged ? 20 : 8
        color: Theme.line

        Behavior on height { NumberAnimation { duration: Theme.quick } }
        Repeater {
            model: root.controller.bufferedSegments

            Rectangle {
                required property point modelData

                x: modelData.x * track.width
                width: (modelData.y - modelData.x) * track.width
                height: track.height
                color: Theme.mutedText
            }
        }
        Rectangle { width: root.controller.progress * track.width; height: track.height; color: Theme.active }
    }
    CutPanel {
        x: root.controller.sliderValue * root.width - width / 2
        anchors.verticalCenter: parent.verticalCenter
        width: 30
        height: 42
        color: Theme.text
        borderColor: Theme.active
        borderWidth: 3
        glow: root.pressed ? 18 : 8
        cut: 9
    }
}

import QtQuick
import Vorn.App
import Vorn.Blocks

// The duration panel, below its single-command block.
Card {
    id: root

    required property SingleCommandUI command

    objectName: "ThresholdPlane"
    width: 540
    height: 160
    borderColor: Theme.active

    InputBlocker {}

    StepSlider {
        id: slider
        anchors.fill: parent
        anchors.margins: Theme.gap
        sliderName: "ValueChangeSlider"
        subName: "SliderValueSubBtn"
        addName: "SliderValueAddBtn"
        minName: "SliderMinValueText"
        maxName: "SliderMaxValueText"
        from: 3
        to: 10
        value: root.command ? Number(root.command.duration) : from
        onMoved: seconds => root.command.SetDuration(seconds)
        onStepped: name => root.command.SetDuration(value + (name === slider.addName ? 1 : -1))
    }
}

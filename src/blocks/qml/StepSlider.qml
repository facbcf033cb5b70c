import QtQuick
import QtQuick.Layouts
import Vorn.App

// A slider of whole numbers between two one-step buttons, with its ends labelled.
RowLayout {
    id: root

    required property int from
    required property int to
    required property int value
    // The parts' names, which differ between the screens that use the slider.
    property string sliderName: "ValueSlider"
    property string subName: "SubBtn"
    property string addName: "AddBtn"
    property string minName: "MinText"
    property string maxName: "MaxText"

    signal moved(int value)
    // With the button's name.
    signal stepped(string name)

    component StepButton: IconButton {
        Layout.alignment: Qt.AlignTop
        implicitWidth: Theme.minTouch
        implicitHeight: Theme.minTouch
        autoRepeat: true
    }

    spacing: Theme.gap

    StepButton { objectName: root.subName; iconName: "remove"; onClicked: root.stepped(objectName) }

    ValueSlider {
        id: slider
        objectName: root.sliderName
        Layout.fillWidth: true
        Layout.bottomMargin: 30
        from: root.from
        to: root.to
        value: root.value
        stepSize: 1
        onMoved: root.moved(Math.round(value))

        Caption { objectName: root.minName; y: slider.height; text: root.from; color: Theme.mutedText }
        Caption { objectName: root.maxName; y: slider.height; x: slider.width - width; text: root.to; color: Theme.mutedText }
    }

    StepButton { objectName: root.addName; iconName: "add"; onClicked: root.stepped(objectName) }
}

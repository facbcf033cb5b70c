import QtQuick
import QtQuick.Layouts
import Vorn.App
import Vorn.Blocks

DialogFrame {
    id: root

    required property GetValueOnSliderScript panel

    title: panel.title
    cardWidth: 1040

    Well {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 280
        implicitHeight: 130

        Row {
            anchors.centerIn: parent

            Heading {
                objectName: "ValueText"
                text: root.panel.value
                color: Theme.active
                font.pixelSize: 84
            }
            Heading {
                objectName: "UnitText"
                visible: text !== ""
                text: root.panel.unit
                color: Theme.active
                font.pixelSize: 84
            }
        }

        TargetMark {
            objectName: "TipsObj"
            textName: "TipContentText"
            anchors.left: parent.right
            anchors.leftMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            visible: text !== ""
            text: root.panel.tips
        }
    }

    StepSlider {
        from: root.panel.minimum
        to: root.panel.maximum
        value: root.panel.value
        onMoved: value => root.panel.Slide(value)
        onStepped: name => root.panel.BtnClick(name)
    }

    PickerButtons { onClicked: name => root.panel.BtnClick(name) }
}

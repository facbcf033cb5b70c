pragma ComponentBehavior: Bound
import QtQuick
import Vorn.App

Item {
    id: root

    // 1 to 3.
    property int bars: 3
    readonly property color color: bars === 1 ? Theme.error : bars === 2 ? Theme.primary : Theme.green

    implicitWidth: 62
    implicitHeight: 34

    CutPanel { width: 56; height: 34; borderColor: Theme.text; borderWidth: 3; color: Theme.well; cut: 6 }
    Rectangle { x: 57; y: 11; width: 5; height: 12; color: Theme.text }
    Repeater {
        model: root.bars

        Rectangle {
            required property int index

            x: 7 + index * 15
            y: 7
            width: 12
            height: 20
            color: root.color
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Vorn.App

// Dots that chase each other while something is awaited.
Item {
    id: root

    property color color: Theme.active

    implicitWidth: 96
    implicitHeight: width

    NumberAnimation on rotation { from: 0; to: 360; duration: 1100; loops: Animation.Infinite; running: root.visible }
    Repeater {
        model: 8

        Rectangle {
            required property int index
            readonly property real angle: index * Math.PI / 4

            width: root.width * (0.09 + index * 0.018)
            height: width
            x: root.width * (0.5 + 0.39 * Math.cos(angle)) - width / 2
            y: root.width * (0.5 + 0.39 * Math.sin(angle)) - width / 2
            radius: width / 2
            color: root.color
            opacity: (index + 1) / 8
        }
    }
}

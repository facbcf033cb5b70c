pragma ComponentBehavior: Bound
import QtQuick
import Vorn.Actions
import Vorn.App

// The strip of accessories that an action needs, three to a line.
Rectangle {
    id: root

    property var parts: []
    property real zoom: 1

    objectName: "partItemControl"
    visible: parts.length > 0
    width: zoom * 50 * Math.min(parts.length, 3)
    height: zoom * (parts.length <= 3 ? 40 : parts.length <= 6 ? 95 : 150)
    radius: 12
    color: Theme.raisedTop

    Grid {
        anchors.centerIn: parent
        columns: 3
        rowSpacing: 8

        Repeater {
            model: root.parts

            PartIcon { required property string modelData; part: modelData; width: root.zoom * 50; height: root.zoom * 44 }
        }
    }
}

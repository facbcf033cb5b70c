import QtQuick
import Vorn.App
import Vorn.Blocks

// A white field on a block that shows a value and opens its picker. It takes taps over the whole height of the head.
BlockButton {
    id: root

    property alias key: label.key
    property alias text: number.text
    property real fieldWidth: 72
    readonly property alias field: field

    width: fieldWidth + 12 + (label.key ? 86 : 0)
    height: parent.height

    Caption {
        id: label
        width: field.x - 8
        y: 2
        height: root.height
        visible: key !== ""
        color: "white"
        font.pixelSize: 20
        minimumPixelSize: 14
        horizontalAlignment: Text.AlignRight
    }

    Rectangle {
        id: field
        x: root.width - width - 6
        y: 11
        width: root.fieldWidth
        height: root.height - 19
        radius: height / 2
        color: root.down ? Theme.active : "white"
        scale: root.down ? 0.92 : 1

        Caption {
            id: number
            x: 6
            width: field.width - 2 * x
            height: field.height
            color: Theme.panel
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
        }
    }
}

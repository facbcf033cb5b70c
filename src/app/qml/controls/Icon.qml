import QtQuick
import Vorn.App

// A symbol of the icon font, by its ligature name.
Item {
    id: root

    property string name
    property color color: Theme.text
    property real size: 40

    implicitWidth: size
    implicitHeight: size

    Text {
        anchors.centerIn: parent
        text: root.name
        textFormat: Text.PlainText
        color: root.color
        font.family: "Material Icons"
        font.pixelSize: root.size
    }
}

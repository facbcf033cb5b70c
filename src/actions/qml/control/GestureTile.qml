import QtQuick
import Vorn.Actions
import Vorn.App

// A gesture to choose, named by its code.
ChoiceButton {
    id: root

    property alias code: picture.code

    objectName: code
    implicitWidth: 156
    implicitHeight: 180

    contentItem: Item {
        GesturePicture { id: picture; y: 10; width: parent.width; height: parent.height - 56 }
        Caption {
            x: 8
            y: parent.height - height - 6
            width: parent.width - 2 * x
            height: 40
            text: picture.title
            color: root.contentColor
            font.pixelSize: Theme.smallSize
            horizontalAlignment: Text.AlignHCenter
        }
    }
}

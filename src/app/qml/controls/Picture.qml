import QtQuick
import Vorn.App

// A picture fitted into the item, decoded at the size that it is shown, as sharp as the display. It has no size of its
// own.
Item {
    id: root

    // One of the files in assets/pictures, or any other file.
    property string name
    property url file: name ? "qrc:/assets/pictures/" + name : ""
    // For a picture that is also shown smaller than its item.
    property alias mipmap: image.mipmap
    readonly property int pixelHeight: Math.ceil(height * Ui.pixelRatio / 16) * 16

    AsyncImage {
        id: image

        anchors.fill: parent
        source: root.pixelHeight > 0 ? root.file : ""
        sourceSize.height: root.pixelHeight
        fillMode: Image.PreserveAspectFit
    }
}

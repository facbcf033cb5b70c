import QtQuick
import Vorn.App

// One of the files in assets/pictures, fitted into the item and as sharp as the display. It has no size of its own.
Item {
    id: root

    property string name
    // Decodes on another thread, for pictures that may come many at once and can show a moment late.
    property alias asynchronous: image.asynchronous
    readonly property int pixelHeight: Math.ceil(height * Ui.pixelRatio / 16) * 16

    AsyncImage {
        id: image

        anchors.fill: parent
        source: root.name && root.pixelHeight > 0 ? "qrc:/assets/pictures/" + root.name : ""
        sourceSize.height: root.pixelHeight
        fillMode: Image.PreserveAspectFit
    }
}

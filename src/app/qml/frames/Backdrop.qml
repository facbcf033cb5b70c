import QtQuick
import Vorn.App

// A picture that fills the window, behind a screen. Made hidden, it decodes the picture ahead for the next screen.
AsyncImage {
    id: root

    property string picture: "space.jpg"
    // The pictures are made for the largest displays. Decoded at their full size, each would cost 11 MiB, and as much
    // again as a texture. The steps keep a resized window from decoding it again at every pixel.
    readonly property int pixelWidth: Math.ceil(Window.width * Screen.devicePixelRatio / 256) * 256
    readonly property int pixelHeight: Math.ceil(Window.height * Screen.devicePixelRatio / 256) * 256

    anchors.fill: parent
    source: pixelWidth > 0 && pixelHeight > 0 ? "qrc:/assets/pictures/" + root.picture : ""
    sourceSize.width: pixelWidth
    sourceSize.height: pixelHeight
    fillMode: Image.PreserveAspectCrop
}

import QtQuick
import Vorn.App

// The root of a full screen's template. Its children lie within the safe area and the margins, below the top bar.
Item {
    id: root

    required property View view
    default property alias content: body.data
    // Items that fill the whole window, behind and in front of the content.
    property alias backdrop: back.data
    property alias cover: front.data
    property string picture: "space.jpg"
    property real topInset: Theme.navBarHeight

    onVisibleChanged: if (visible) entrance.restart()

    Image {
        id: back

        // The pictures are made for the largest displays. Decoded at their full size, each would cost 11 MiB, and as
        // much again as a texture. The steps keep a resized window from decoding it again at every pixel.
        readonly property int pixelWidth: Math.ceil(Window.width * Screen.devicePixelRatio / 256) * 256
        readonly property int pixelHeight: Math.ceil(Window.height * Screen.devicePixelRatio / 256) * 256

        anchors.fill: parent
        source: pixelWidth > 0 && pixelHeight > 0 ? "qrc:/assets/pictures/" + root.picture : ""
        sourceSize.width: pixelWidth
        sourceSize.height: pixelHeight
        fillMode: Image.PreserveAspectCrop

        InputBlocker {}
    }
    SafeArea {
        view: root.view

        Item {
            id: body

            anchors.fill: parent
            anchors.margins: Theme.margin
            anchors.topMargin: root.topInset

            NumberAnimation on opacity { id: entrance; from: 0; to: 1; duration: Theme.smooth }
        }
    }
    Item { id: front; anchors.fill: parent }
}

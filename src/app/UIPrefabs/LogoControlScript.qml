import QtQuick
import Vorn.App

Item {
    id: root

    required property LogoControlScript panel

    // Bringing the video player up takes a while, so the window is shown first.
    Connections {
        target: root.Window.window
        enabled: video.status === Loader.Null

        function onFrameSwapped() {
            video.setSource("qrc:/qml/Vorn/App/LogoVideo.qml", { logo: root.panel });
        }
    }
    Loader { id: video; anchors.fill: parent; asynchronous: true }
}

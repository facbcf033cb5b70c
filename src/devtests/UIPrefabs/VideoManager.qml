pragma ComponentBehavior: Bound
import QtQuick
import Vorn.App
import Vorn.DevTests

SceneView {
    id: root

    required property VideoManager panel

    Item {
        objectName: "feed"
        anchors.centerIn: parent
        width: height * 16 / 9
        height: root.panel.pageHeight
        clip: true

        Repeater {
            model: 3

            VideoView {
                id: page

                required property int index
                readonly property VideosPlayController source: root.panel.Page(index)

                y: -source.position
                width: parent.width
                height: root.panel.pageHeight
                controller: source

                // Taking the pointer over also keeps the release from counting as a tap.
                DragHandler {
                    property real lastY

                    target: null
                    xAxis.enabled: false
                    onActiveChanged: active ? lastY = root.mapFromItem(null, centroid.scenePressPosition).y : root.panel.TidyUI(page.index)
                    onCentroidChanged: {
                        if (!active)
                            return;
                        const from = lastY;
                        lastY = root.mapFromItem(null, centroid.scenePosition).y;
                        root.panel.MovePos(from - lastY);
                    }
                }
            }
        }
    }
}

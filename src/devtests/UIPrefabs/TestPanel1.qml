import QtQuick
import Vorn.DevTests

SceneView {
    id: root

    required property TestPanel1 panel

    Flickable {
        objectName: "Scroll View"
        anchors.centerIn: parent
        width: root.panel.viewWidth
        height: 320
        contentWidth: root.panel.contentWidth
        clip: true
        onContentXChanged: root.panel.Scrolled(contentX)

        Repeater {
            model: root.panel.items

            RowPlate { x: row.position - width / 2; width: 220; height: 320 }
        }
    }
}

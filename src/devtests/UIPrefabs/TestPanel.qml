pragma ComponentBehavior: Bound
import QtQuick
import Vorn.DevTests

SceneView {
    id: root

    required property TestPanel panel

    Flickable {
        objectName: "Scroll View"
        anchors.centerIn: parent
        width: 600
        height: 5 * root.panel.rowHeight
        contentHeight: root.panel.contentHeight
        clip: true
        onContentYChanged: root.panel.Scrolled(contentY)

        Repeater {
            model: root.panel.rows

            RowPlate { y: row.position; width: 600; height: root.panel.rowHeight - 8 }
        }
    }
}

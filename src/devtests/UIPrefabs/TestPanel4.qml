pragma ComponentBehavior: Bound
import QtQuick
import Vorn.App
import Vorn.DevTests
import Vorn.Manual

SceneView {
    id: root

    required property TestPanel4 panel

    SnapStrip {
        objectName: "Scroll View"
        anchors.centerIn: parent
        width: parent.width
        height: 360
        clip: true
        motion: root.panel.scroll
        pitch: 360

        Repeater {
            model: root.panel.rows

            Card {
                id: card

                required property DownActionItem row

                objectName: row.name
                width: 360
                height: 360
                scale: root.panel.scroll.scales[row.number]

                Column {
                    anchors.centerIn: parent
                    spacing: Theme.gap

                    Heading { objectName: "number"; text: card.row.numberText }
                    Row {
                        spacing: 6

                        Repeater {
                            model: Math.min(9, card.row.number + 1)

                            Rectangle { width: 16; height: 16; color: Theme.active }
                        }
                    }
                    Caption { text: card.row.name }
                    Row {
                        spacing: Theme.gap

                        IconButton { objectName: "downloadBtn"; implicitWidth: 110; implicitHeight: 110; iconName: "download"; onClicked: card.row.DownActionBtnEvent() }
                        IconButton { objectName: "videoBtn"; implicitWidth: 110; implicitHeight: 110; iconName: "smart_display"; onClicked: card.row.VideoPlayBtnEvent() }
                    }
                }
            }
        }
    }
    Heading {
        objectName: "label"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        text: (root.panel.scroll.currentIndex + 1) + "/" + root.panel.rows.count
    }
}

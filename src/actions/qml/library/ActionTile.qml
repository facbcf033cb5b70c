pragma ComponentBehavior: Bound
import QtQuick
import Vorn.Actions
import Vorn.App

// One action, as a toy in its own coloured box.
Item {
    id: root

    required property MyActionItem row
    // Taken from the name, so that an action keeps its look.
    readonly property int seed: {
        let sum = 0;
        for (let i = 0; i < row.name.length; ++i)
            sum = (sum * 31 + row.name.charCodeAt(i)) % 9973;
        return sum;
    }
    readonly property color tint: [Theme.violet, Theme.sky, Theme.green, "#FF8AD0", "#3FD6D0", "#6C86FF", "#D08BFF"][seed % 7]
    readonly property var poses: row.sign === 2 ? ["fly", "glide"] : ["cheer", "point", "wave", "salute", "think"]
    readonly property bool playing: row.fill > 0

    objectName: row.name

    CutPanel {
        anchors.fill: parent
        anchors.margins: 10
        color: Qt.darker(root.tint, 1.7)
        bottomColor: Theme.panel
        borderColor: root.playing ? Theme.active : root.tint
        glow: root.playing ? 18 : 0
        cut: 24
        scale: touch.pressed ? 0.95 : 1

        Behavior on scale { NumberAnimation { duration: Theme.quick } }

        Rectangle {
            anchors.centerIn: toy
            width: toy.height * 0.95
            height: width
            radius: width / 2
            color: root.tint
            opacity: 0.25
        }
        Picture {
            id: toy

            anchors.fill: parent
            anchors.topMargin: strip.visible ? 8 : 30
            anchors.bottomMargin: 64 + (strip.visible ? strip.height : 0)
            name: !root.row.isLocal ? "robot-" + root.poses[root.seed % root.poses.length] + ".png"
                : root.row.isBlock ? "tile-program.svg" : "tile-pose.svg"
            transformOrigin: Item.Bottom
            rotation: root.playing ? 7 * Math.sin(swing) : 0

            property real swing

            NumberAnimation on swing { from: 0; to: 2 * Math.PI; duration: 800; loops: Animation.Infinite; running: root.playing && root.visible }
        }
        ActionSigns {
            readonly property string fullText: qsTrId("TEXT_AP_SKY")

            x: 14
            y: 14
            sign: root.row.sign
            skyText: fullText.length > 10 ? fullText.slice(0, 4) + "..." : fullText
        }
        PartItemControl {
            id: strip

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 62
            zoom: 1.3
            parts: root.row.parts
        }
        Rectangle {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            x: 18
            width: parent.width - 36
            height: 48
            visible: root.playing
            radius: 10
            color: Theme.well
            border.color: Theme.active
            border.width: 2

            Rectangle {
                objectName: "progressImg"
                width: parent.width * root.row.fill
                height: parent.height
                radius: parent.radius
                color: Qt.alpha(Theme.active, 0.45)
            }
        }
        Caption {
            objectName: "textName"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            x: 22
            width: parent.width - 44
            height: 48
            text: root.row.name
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
        }
        // The editing marks are made only for the rows that are edited.
        LazyPage {
            shown: root.row.editing && !root.row.isLocal

            CutPanel {
                objectName: "greyImg"
                color: Theme.scrim
                borderColor: Theme.raised
                cut: 24

                Icon { anchors.centerIn: parent; name: "lock"; color: Theme.mutedText; size: 64 }
            }
        }
    }
    MouseArea {
        id: touch

        anchors.fill: parent
        enabled: !root.row.editing
        onPressed: mouse => root.row.OnPointerDown(mapToItem(null, mouse.x, mouse.y))
        onPositionChanged: mouse => root.row.OnPointerMove(mapToItem(null, mouse.x, mouse.y))
        onReleased: root.row.OnPointerUp()
        onCanceled: root.row.OnPointerCancel()
    }
    LazyPage {
        shown: root.row.editing && root.row.isLocal

        Item {
            PushButton {
                objectName: "DeleteBtn"
                anchors.centerIn: parent
                width: parent.width - 56
                key: "TEXT_PAP_DELETE"
                iconName: "delete"
                textSize: Theme.smallSize
                onClicked: root.row.OnDelete()
            }
        }
    }
}

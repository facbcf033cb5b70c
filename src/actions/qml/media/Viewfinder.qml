import QtQuick
import Vorn.App
import Vorn.Actions

// The camera's picture, with the clock and the record button over it.
Card {
    id: root

    required property RecordingScreen screen
    property alias startKey: start.key
    property alias stopKey: stop.key

    objectName: "Viewfinder"
    color: Theme.background
    borderColor: screen.showsStop ? Theme.primary : Theme.active
    cut: 20

    InputBlocker {}
    ImageView {
        id: picture

        objectName: "m_recordPreviewView"
        anchors.fill: parent
        anchors.margins: Theme.smallGap
        crop: true
        image: root.screen.preview.picture
        rotation: root.screen.preview.turned ? 180 : 0
    }
    Column {
        objectName: "NoPicture"
        y: (start.y - height) / 2
        width: parent.width
        spacing: Theme.smallGap
        visible: picture.empty

        Item {
            width: parent.width
            height: Math.min(132, start.y * 0.45)

            Spinner { anchors.centerIn: parent; width: parent.height; visible: !root.screen.hasCameraFailed }
            Icon {
                anchors.centerIn: parent
                name: root.screen.hasCameraFailed ? "videocam_off" : "videocam"
                color: root.screen.hasCameraFailed ? Theme.error : Theme.mutedText
                size: parent.height * (root.screen.hasCameraFailed ? 0.85 : 0.42)
            }
        }
        Paragraph {
            x: Theme.gap
            width: parent.width - 2 * x
            visible: root.screen.hasCameraFailed
            key: "TEXT_CameraFailed"
            horizontalAlignment: Text.AlignHCenter
        }
    }
    CutPanel {
        x: Theme.gap
        y: Theme.gap
        width: readout.width + 2 * readout.x
        height: 56
        visible: root.screen.showsStop || root.screen.progressText !== ""
        color: Theme.scrim
        cut: 12

        Row {
            id: readout

            x: 18
            height: parent.height
            spacing: Theme.smallGap

            Rectangle {
                id: light

                objectName: "startProgress"
                y: (readout.height - height) / 2
                width: 20
                height: width
                radius: width / 2
                visible: root.screen.showsStop
                color: Theme.primary

                SequentialAnimation on opacity {
                    running: light.visible
                    loops: Animation.Infinite

                    NumberAnimation { from: 1; to: 0.25; duration: 500 }
                    NumberAnimation { from: 0.25; to: 1; duration: 500 }
                }
            }
            Caption {
                objectName: "ProgressText"
                width: 88
                height: parent.height
                visible: text !== ""
                text: root.screen.progressText
                font.bold: true
            }
        }
    }
    PushButton {
        id: start

        objectName: "m_start_btn"
        // In the corner, since the robot stands in the middle.
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.gap
        width: Math.max(implicitWidth, stop.implicitWidth)
        height: Theme.minTouch
        visible: !root.screen.showsStop
        enabled: !root.screen.hasCameraFailed
        primary: true
        iconName: "fiber_manual_record"
        onClicked: root.screen.StartRecord()
    }
    PushButton {
        id: stop

        objectName: "m_stop_btn"
        anchors.fill: start
        visible: root.screen.showsStop
        selected: true
        iconName: "stop"
        onClicked: root.screen.StopRecord()
    }
}

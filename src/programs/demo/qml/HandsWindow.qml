pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vorn.Demo

// Deliberately plain: this window is the robot on the table, not a part of the app.
ApplicationWindow {
    id: root

    required property RobotHands hands

    title: "Simulated robot"
    width: 360
    height: 720
    minimumWidth: 320
    minimumHeight: 660
    font.pixelSize: 13

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 0

        RowLayout {
            Switch { text: "Power"; checked: root.hands.isOn; onToggled: root.hands.isOn = checked }
            Switch { text: "On the flight stand"; checked: !root.hands.isOnGround; onToggled: root.hands.isOnGround = !checked }
        }
        Label {
            Layout.fillWidth: true
            Layout.bottomMargin: 6
            text: "A joint can be moved while the app has released it."
            wrapMode: Text.Wrap
        }
        Repeater {
            model: root.hands.joints

            RowLayout {
                id: joint

                required property int index
                required property var modelData

                Label { Layout.preferredWidth: 110; text: qsTrId(joint.modelData.key); elide: Text.ElideRight }
                Slider {
                    id: slider

                    objectName: joint.modelData.key
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredHeight: 24
                    enabled: root.hands.released[joint.index]
                    opacity: enabled ? 1 : 0.45
                    from: joint.modelData.min
                    to: joint.modelData.max
                    value: root.hands.angles[joint.index]
                    handle.implicitWidth: 18
                    handle.implicitHeight: 18
                    onMoved: root.hands.Bend(joint.index, Math.round(value))
                }
                Label { Layout.preferredWidth: 36; text: Math.round(slider.value) + "°"; horizontalAlignment: Text.AlignRight }
            }
        }
    }
}

import QtQuick
import Vorn.App

// Says where an action is played: 1 on the ground, 2 on the flight stand, 3 both.
Column {
    id: root

    property int sign
    property string skyText: qsTrId("TEXT_AP_SKY")

    component Sign: Rectangle {
        property alias text: label.text
        property alias textName: label.objectName

        width: label.implicitWidth + 22
        height: 34
        radius: 17

        Caption { id: label; anchors.centerIn: parent; color: Theme.background; font.pixelSize: 19; font.bold: true }
    }

    spacing: 6

    Sign { objectName: "groundSign"; textName: "groundSignText"; visible: root.sign !== 2; color: Theme.green; text: qsTrId("TEXT_AP_GROUND") }
    Sign { objectName: "skySign"; textName: "skySignText"; visible: root.sign === 2 || root.sign === 3; color: Theme.sky; text: root.skyText }
}

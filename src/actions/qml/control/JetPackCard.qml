pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vorn.Actions
import Vorn.App

Card {
    id: root

    required property JetPackControls controls

    objectName: "BagPanel"
    borderColor: Theme.active

    InputBlocker {}
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.gap
        spacing: 8

        Repeater {
            model: [
                { name: "WingsToggle", key: "TEXT_CP_Wings", icon: "flight", state: root.controls.wings },
                { name: "WingsLightToggle", key: "TEXT_CP_LightA", icon: "light_mode", state: root.controls.wingsLight },
                { name: "GasToggle", key: "TEXT_CP_Gas", icon: "air", state: root.controls.gas }
            ]

            SettingRow {
                id: line

                required property var modelData

                Layout.fillHeight: true
                implicitHeight: Theme.buttonHeight
                iconName: modelData.icon
                key: modelData.key

                OnOffSwitch { objectName: line.modelData.name; model: line.modelData.state }
            }
        }
        Caption { Layout.fillWidth: true; Layout.preferredHeight: 44; key: "TEXT_CP_CRB"; color: Theme.mutedText; horizontalAlignment: Text.AlignHCenter }
        RowLayout {
            Layout.fillHeight: false
            spacing: Theme.smallGap

            Repeater {
                model: [["BlueBtn", "#008DCA"], ["OrangeBtn", "#FA993B"], ["RedBtn", "#CE1126"], ["WhiteBtn", "#FAFAFA"], ["NoneBtn", ""]]

                ChoiceButton {
                    id: swatch

                    required property var modelData

                    objectName: modelData[0]
                    Layout.fillWidth: true
                    group: root.controls.lightColors
                    iconName: modelData[1] ? "" : "block"

                    Rectangle { anchors.centerIn: parent; width: 52; height: 52; radius: 26; color: swatch.modelData[1] || "transparent" }
                }
            }
        }
    }
}

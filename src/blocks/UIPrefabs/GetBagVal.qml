import QtQuick
import QtQuick.Layouts
import Vorn.App
import Vorn.Blocks

DialogFrame {
    id: root

    required property GetBagVal panel

    component Setting: RowLayout {
        id: setting
        property string iconName
        property string key

        spacing: Theme.gap

        Icon { name: setting.iconName; color: Theme.active }
        Caption { Layout.preferredWidth: 290; key: setting.key }
    }

    component Swatch: ChoiceButton {
        id: swatch
        required property GetBagVal panel
        property color light: "transparent"

        implicitWidth: 96
        group: panel.lightColors

        Rectangle { anchors.centerIn: parent; width: 50; height: 50; radius: 25; color: swatch.light }
        TargetMark {
            objectName: "m_tip" + swatch.objectName
            anchors.horizontalCenter: parent.horizontalCenter
            y: -26
            scale: 0.8
            visible: swatch.panel.tipColor === swatch.objectName
        }
    }

    title: qsTrId("Joint23")
    cardWidth: 1080

    Setting {
        iconName: "flight"
        key: "TEXT_CP_Wings"

        OnOffSwitch { objectName: "WingsToggle"; model: root.panel.wingsToggle }
        TargetMark {
            objectName: root.panel.tipWings ? "m_tipWingsOn" : "m_tipWingsOff"
            visible: root.panel.hasTargets
            iconName: root.panel.tipWings ? "check" : "close"
        }
    }

    Setting {
        iconName: "flare"
        key: "TEXT_CP_LightA"

        OnOffSwitch { objectName: "WingsLightToggle"; model: root.panel.wingsLightToggle }
        TargetMark {
            objectName: root.panel.tipWingsLight ? "m_tipWingsLightOn" : "m_tipWingsLightOff"
            visible: root.panel.hasTargets
            iconName: root.panel.tipWingsLight ? "check" : "close"
        }
    }

    Setting {
        iconName: "air"
        key: "TEXT_CP_Gas"

        ValueSlider {
            objectName: "m_gasSlider"
            Layout.fillWidth: true
            to: 100
            stepSize: 1
            value: root.panel.gas
            onMoved: root.panel.SlideGas(Math.round(value))
        }
        Heading { objectName: "m_gasTextVal"; Layout.preferredWidth: 72; text: root.panel.gas; color: Theme.active }
        TargetMark { objectName: "m_tipGasVal"; visible: root.panel.hasTargets; text: root.panel.tipGas }
    }

    Setting {
        iconName: "palette"
        key: "TEXT_CP_CRB"

        Swatch { objectName: "BlueBtn"; panel: root.panel; light: "#008DCA" }
        Swatch { objectName: "OrangeBtn"; panel: root.panel; light: "#FA993B" }
        Swatch { objectName: "RedBtn"; panel: root.panel; light: "#CE1126" }
        Swatch { objectName: "WhiteBtn"; panel: root.panel; light: "#FAFAFA" }
        Swatch { objectName: "NoneBtn"; panel: root.panel; iconName: "block" }
    }

    PickerButtons { onClicked: name => root.panel.BtnClick(name) }
}

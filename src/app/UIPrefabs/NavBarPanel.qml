import QtQuick
import QtQuick.Layouts
import Vorn.App

Item {
    id: root

    required property NavBarPanel panel

    component BarButton: IconButton {
        required property NavBarPanel bar

        enabled: !bar.blocked
        onClicked: bar.BtnClick(objectName)
    }

    SafeArea {
        view: root.panel
        visible: root.panel.shown
        enabled: !root.panel.masked
        opacity: enabled ? 1 : Theme.disabledOpacity

        RowLayout {
            x: Theme.margin
            width: parent.width - 2 * x
            height: Theme.navBarHeight
            spacing: 16

            BarButton { objectName: "BackBtn"; bar: root.panel; visible: bar.hasBack; enabled: true; iconName: "arrow_back" }
            Heading {
                objectName: "navBarTitleText"
                Layout.fillWidth: true
                Layout.leftMargin: Theme.smallGap
                text: root.panel.title
                font.pixelSize: Theme.titleSize
            }
            BarButton {
                objectName: "StateBtn"
                bar: root.panel
                implicitWidth: implicitContentWidth + leftPadding + rightPadding
                visible: bar.hasState
                iconName: bar.robotGroundState === 0 ? "flight" : "accessibility_new"
                text: bar.stateText
                textSize: Theme.smallSize
            }
            BarButton { objectName: "MissionMusicBtn"; bar: root.panel; visible: bar.hasMusic; iconName: "library_music" }
            BarButton { objectName: "CameraBtn"; bar: root.panel; visible: bar.hasCamera; iconName: "videocam" }
            BarButton { objectName: "HelpBtn"; bar: root.panel; visible: bar.hasHelp; iconName: "help_outline" }
            BarButton { objectName: "SettingBtn"; bar: root.panel; visible: bar.hasSetting; iconName: "settings" }
            BarButton {
                objectName: "PowerBtn"
                bar: root.panel
                visible: bar.hasBattery
                background: null

                BatteryIcon { anchors.centerIn: parent; bars: root.panel.batteryBars }
            }
        }
    }
}

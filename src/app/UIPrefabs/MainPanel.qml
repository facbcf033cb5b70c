pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vorn.App

PanelView {
    id: root

    required property MainPanel panel
    // The height of the background picture, which is twice as wide as high and fills the window.
    readonly property real sceneHeight: Math.max(height, width / 2)

    picture: panel.isNight ? "home-night.jpg" : "home-day.jpg"
    topInset: 0

    // The robot's feet, at the bottom of this item, stand on the picture's landing pad.
    backdrop: Item {
        x: (root.width - width) / 2
        y: root.height / 2 + root.sceneHeight * 0.36 - height
        width: 720
        height: Math.min(root.height * 0.72, 760)

        Picture { anchors.fill: parent; visible: !root.panel.manager.homeRobot; name: "robot-stand.png" }
        ViewSlot { anchors.fill: parent; view: root.panel.manager.homeRobot }
    }

    cover: LazyPage {
        shown: root.panel.guidePage >= 0

        FirstRunGuide {
            page: Math.max(0, root.panel.guidePage)
            onNext: root.panel.BtnClick("Guide")
        }
    }

    // The other screens' backdrop, decoded as this one fades in, so that the first of them to open has it at once.
    Backdrop { visible: false }

    RowLayout {
        id: bar

        width: parent.width
        height: Theme.navBarHeight
        spacing: 16

        Picture { Layout.preferredWidth: 300; Layout.preferredHeight: 75; name: "logo.svg" }
        Item { Layout.fillWidth: true }
        BatteryIcon { objectName: "powerBtn"; Layout.rightMargin: Theme.smallGap; visible: root.panel.connected; bars: root.panel.batteryBars }
        IconButton { objectName: "BlueBtn"; iconName: root.panel.connected ? "bluetooth_connected" : "bluetooth"; selected: root.panel.connected; onClicked: root.panel.BtnClick(objectName) }
        IconButton { objectName: "NotificationBtn"; iconName: "notifications"; visible: root.panel.hasNotifications; onClicked: root.panel.BtnClick(objectName) }
        IconButton { objectName: "WeChatBtn"; iconName: "groups"; onClicked: root.panel.BtnClick(objectName) }
        IconButton { objectName: "VolumBtn"; iconName: root.panel.soundOn ? "volume_up" : "volume_off"; onClicked: root.panel.BtnClick(objectName) }
        IconButton { objectName: "SettingBtn"; iconName: "settings"; onClicked: root.panel.BtnClick(objectName) }
    }
    Grid {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: bar.height / 2
        columns: 2
        columnSpacing: Math.min(parent.width - 800, 860)
        rowSpacing: Theme.largeGap

        Repeater {
            model: [
                { name: "ToActionBtn", key: "TEXT_MP_ACTIONS", picture: "tile-actions.svg", tint: Theme.violet },
                { name: "ToProgramBtn", key: "TEXT_MP_PROGRAM", picture: "tile-program.svg", tint: Theme.active },
                { name: "ToMissionsBtn", key: "TEXT_MP_MISSIONS", picture: "tile-missions.svg", tint: Theme.green },
                { name: "ToBTControlBtn", key: "TEXT_MP_CONNECTBlUE", picture: "tile-control.svg", tint: Theme.sky }
            ]

            HomeTile {
                required property var modelData

                objectName: modelData.name
                key: modelData.key
                picture: modelData.picture
                tint: modelData.tint
                onClicked: root.panel.BtnClick(objectName)
            }
        }
    }
    PushButton {
        objectName: "ConnectBtn"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: -Theme.smallGap
        width: 380
        visible: !root.panel.connected
        primary: true
        iconName: "bluetooth"
        key: "TEXT_Connect"
        textSize: Theme.headingSize
        onClicked: root.panel.BtnClick(objectName)
    }
}

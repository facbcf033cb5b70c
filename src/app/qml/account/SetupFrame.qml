import QtQuick
import QtQuick.Layouts
import Vorn.App

// A card with an illustration beside a column of controls, under a back and a settings button.
PanelView {
    id: root

    required property SetupPage page
    property alias controls: column.data
    property alias titleKey: title.key
    property alias illustration: art.name
    property bool hasBack: true
    property bool hasSetting

    topInset: Theme.gap

    IconButton { objectName: "BackBtn"; visible: root.hasBack; iconName: "arrow_back"; onClicked: root.page.BtnClick(objectName) }
    IconButton {
        objectName: "SettingBtn"
        anchors.right: parent.right
        visible: root.hasSetting
        iconName: "settings"
        onClicked: root.page.BtnClick(objectName)
    }
    Card {
        anchors.centerIn: parent
        width: 1280
        height: 720

        Well {
            x: Theme.largeGap
            y: Theme.largeGap
            width: 470
            height: parent.height - 2 * y

            Picture { id: art; anchors.fill: parent; anchors.margins: Theme.gap }
        }
        ColumnLayout {
            id: column

            x: 560
            anchors.verticalCenter: parent.verticalCenter
            width: 670
            spacing: Theme.gap

            Heading { id: title; Layout.fillWidth: true; font.pixelSize: Theme.titleSize }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Vorn.App

DialogFrame {
    id: root

    required property NotificationTipPanel panel

    cardWidth: 1240
    padding: Theme.margin
    closable: true
    onCloseClicked: panel.OnClickCloseBtn()

    Heading {
        // The service's titles can be of any length.
        readonly property bool mayElide: true

        objectName: "title"
        Layout.fillWidth: true
        Layout.preferredHeight: 56
        Layout.leftMargin: Theme.minTouch
        Layout.rightMargin: Theme.minTouch
        text: root.panel.title
        font.pixelSize: Theme.titleSize
        minimumPixelSize: Theme.smallSize
        horizontalAlignment: Text.AlignHCenter
    }
    RowLayout {
        spacing: Theme.gap

        IconButton { objectName: "LeftBtn"; iconName: "chevron_left"; onClicked: root.panel.OnClickLeftBtn() }
        Well {
            Layout.fillWidth: true
            Layout.preferredHeight: 536

            Picture { anchors.centerIn: parent; width: 360; height: 260; visible: banner.empty; name: "placeholder.svg" }
            ImageView { id: banner; objectName: "rawImage"; anchors.fill: parent; anchors.margins: 10; image: root.panel.picture }
        }
        IconButton { objectName: "RightBtn"; iconName: "chevron_right"; onClicked: root.panel.OnClickRightBtn() }
    }
    PageSpots { Layout.alignment: Qt.AlignHCenter; count: root.panel.count; current: root.panel.currentIndex }
    DialogButton {
        objectName: "OpenUrlBtn"
        Layout.alignment: Qt.AlignHCenter
        enabled: root.panel.hasLink
        primary: true
        iconName: "open_in_new"
        key: "TEXT_NTP_Open"
        onClicked: root.panel.OnClickOpenUrlBtn()
    }
}

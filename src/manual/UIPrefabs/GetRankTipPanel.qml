import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vorn.App
import Vorn.Manual

DialogFrame {
    id: root

    required property GetRankTipPanel panel

    title: qsTrId("TEXT_GRTP_Title")
    cardHeight: 820
    closable: true
    onCloseClicked: panel.Close()

    Heading { Layout.fillWidth: true; Layout.topMargin: -Theme.gap; key: root.panel.gameKeyName; color: Theme.active; horizontalAlignment: Text.AlignHCenter }
    ListView {
        objectName: "rows"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        spacing: 8
        model: root.panel.rows
        delegate: RankRow { width: ListView.view.width }
        T.ScrollIndicator.vertical: ScrollMark {}

        EmptyState { objectName: "failed"; anchors.centerIn: parent; visible: root.panel.failed; picture: "no-signal.svg"; key: "TEXT_LoadFailed" }
        EmptyState { objectName: "empty"; anchors.centerIn: parent; visible: root.panel.hasTopList && root.panel.rows.count === 0; picture: "robot-point.png"; key: "TEXT_GRTP_Empty" }
    }
    RankRow { objectName: "ownRow"; Layout.fillWidth: true; row: root.panel.ownRow; own: true }
}

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vorn.App

DialogFrame {
    id: root

    required property BlueConnectPanel panel
    readonly property bool searching: panel.page === BlueConnectPanel.Searching || panel.page === BlueConnectPanel.SearchingAgain
    readonly property bool listing: panel.page === BlueConnectPanel.RobotList
    readonly property bool failed: panel.page === BlueConnectPanel.NotFound
    readonly property bool helping: panel.page === BlueConnectPanel.Help
    readonly property bool skipping: panel.page === BlueConnectPanel.SkipTip

    title: qsTrId(failed ? "TEXT_BCP_ConnectFailed" : helping ? "TEXT_BCP_ConnectHelp" : skipping ? "TEXT_BCP_Tip" : "TEXT_BCP_ConnectTitle")
    cardWidth: 1240
    cardHeight: 740
    closable: !skipping && !panel.isConnecting
    onCloseClicked: panel.BtnClick("CloseBtn")

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        RowLayout {
            objectName: "ScanObj"
            anchors.fill: parent
            visible: root.searching
            spacing: Theme.largeGap

            Radar { Layout.preferredWidth: 500; Layout.fillHeight: true }
            ColumnLayout {
                spacing: Theme.gap

                Heading { Layout.fillWidth: true; key: "TEXT_BCP_Seaching"; color: Theme.active }
                Paragraph { Layout.fillWidth: true; key: "TEXT_BCP_Desc" }
                Paragraph { Layout.fillWidth: true; key: "TEXT_BCP_Desc1" }
            }
        }
        ColumnLayout {
            objectName: "ConnectObj"
            anchors.fill: parent
            visible: root.listing

            Caption {
                Layout.alignment: Qt.AlignHCenter
                key: root.panel.connected ? "TEXT_BCP_ConnectSucceed" : "TEXT_BCP_Desc2"
                color: Theme.mutedText
            }
            ListView {
                Layout.alignment: Qt.AlignHCenter
                // Up to four robots stand in the middle; more scroll from the left.
                Layout.preferredWidth: Math.min(parent.width, count * (250 + spacing) + spacing)
                Layout.preferredHeight: 380
                leftMargin: spacing
                rightMargin: spacing
                spacing: 20
                orientation: ListView.Horizontal
                interactive: count > 4
                clip: true
                model: root.panel.robots
                delegate: Item {
                    id: cell

                    required property BluetoothItem row

                    width: card.width
                    height: 380

                    RobotCard { id: card; anchors.centerIn: parent; row: cell.row }
                }
                T.ScrollIndicator.horizontal: ScrollMark {}
            }
        }
        EmptyState { objectName: "BleFailed"; anchors.centerIn: parent; visible: root.failed; picture: "no-signal.svg"; key: "TEXT_BCP_Desc3" }
        RowLayout {
            objectName: "BleHelp"
            anchors.fill: parent
            visible: root.helping
            spacing: Theme.gap

            AdviceCard { picture: "power-button.svg"; key: "TEXT_BCP_Desc3" }
            AdviceCard { picture: "tablet-bluetooth.svg"; key: "TEXT_BCP_Desc1" }
            AdviceCard { picture: "no-signal.svg"; key: "TEXT_BCP_Desc4" }
        }
        EmptyState { objectName: "BleTip"; anchors.centerIn: parent; visible: root.skipping; picture: "robot-think.png"; key: "TEXT_BCP_Desc5" }
    }
    ButtonRow {
        enabled: !root.panel.isConnecting

        DialogButton {
            objectName: "HelpBtn"
            // Room for the longest language beside two more buttons.
            Layout.preferredWidth: Math.min(Math.max(330, implicitWidth), 420)
            visible: !root.helping && !root.skipping
            iconName: "help_outline"
            // In capitals like its neighbours: the text is also the help page's title.
            text: qsTrId("TEXT_BCP_ConnectHelp").toUpperCase()
            onClicked: root.panel.BtnClick(objectName)
        }
        DialogButton { objectName: "RefreshBtn"; visible: root.searching || (root.listing && root.panel.connected); iconName: "refresh"; key: "TEXT_BCP_Refresh"; onClicked: root.panel.BtnClick(objectName) }
        DialogButton { objectName: "FlushBtn"; visible: root.listing && !root.panel.connected; enabled: root.panel.canFlush; iconName: "refresh"; key: "TEXT_BCP_Refresh"; onClicked: root.panel.BtnClick(objectName) }
        // A gesture's name from the remote control, hence in capitals here.
        DialogButton { objectName: "PlayBtn"; visible: root.listing && root.panel.connected; primary: true; iconName: "waving_hand"; text: qsTrId("TEXT_CP_Hand_0").toUpperCase(); onClicked: root.panel.BtnClick(objectName) }
        DialogButton { objectName: "RescanBtn"; visible: root.failed || root.helping; primary: true; iconName: "refresh"; key: "TEXT_BCP_Rescan"; onClicked: root.panel.BtnClick(objectName) }
        DialogButton { objectName: "ReturnBtn"; visible: root.skipping; key: "TEXT_BCP_Return"; onClicked: root.panel.BtnClick(objectName) }
        DialogButton { objectName: "ConfirmBtn"; visible: root.skipping; primary: true; key: "TEXT_Confirm"; onClicked: root.panel.BtnClick(objectName) }
    }
}

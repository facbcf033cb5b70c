pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vorn.Actions
import Vorn.App

PanelView {
    id: root

    required property ActionsPanel panel
    readonly property bool showsMine: panel.tabs.chosen === "MyActionBtn"
    readonly property DownCenter shop: panel.downCenter

    RowLayout {
        id: bar

        width: parent.width
        spacing: Theme.smallGap

        ChoiceButton { objectName: "MyActionBtn"; group: root.panel.tabs; key: "TEXT_AP_MyActionText"; iconName: "smart_toy" }
        ChoiceButton { objectName: "DownloadBtn"; group: root.panel.tabs; key: "TEXT_AP_DownloadText"; iconName: "cloud_download" }
        Item { Layout.fillWidth: true }
        Row {
            visible: root.showsMine
            spacing: Theme.smallGap

            ChoiceButton { objectName: "AllBtn"; group: root.panel.filters; key: "TEXT_AP_ALL"; textSize: Theme.smallSize }
            ChoiceButton { objectName: "GroundBtn"; group: root.panel.filters; key: "TEXT_AP_GROUND"; textSize: Theme.smallSize }
            ChoiceButton { objectName: "SkyBtn"; group: root.panel.filters; key: "TEXT_AP_SKY"; textSize: Theme.smallSize }
        }
        IconButton {
            objectName: "EditorBtn"
            Layout.leftMargin: Theme.gap
            visible: root.showsMine
            selected: root.panel.actions.inEditor
            iconName: selected ? "check" : "edit"
            onClicked: root.panel.OnEditor()
        }
        IconButton { objectName: "HelpBtn"; iconName: "help_outline"; onClicked: root.panel.ShowHelp() }
    }
    Card {
        anchors.fill: parent
        anchors.topMargin: bar.height + Theme.gap

        ActionListView {
            objectName: "myAciontContent"
            anchors.fill: parent
            anchors.margins: Theme.smallGap
            visible: root.showsMine
            actions: root.panel.actions
        }
        Item {
            anchors.fill: parent
            anchors.margins: Theme.smallGap
            visible: !root.showsMine

            // Over cards of an earlier list: the cards stay, so the news goes above them.
            Well {
                id: notice

                objectName: root.shop.failed ? "listFailed" : "moneItemShow"
                width: parent.width
                height: visible ? Theme.minTouch : 0
                visible: cards.count > 0 && (root.shop.offersNothing || root.shop.failed)

                Row {
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, parent.width - 2 * Theme.gap)
                    spacing: Theme.smallGap

                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: root.shop.failed ? "cloud_off" : "inbox"
                        color: root.shop.failed ? Theme.error : Theme.mutedText
                    }
                    Caption {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, notice.width - 2 * Theme.gap - 60)
                        key: root.shop.failed ? "TEXT_LoadFailed" : "TEXT_AP_NoneAction"
                        color: root.shop.failed ? Theme.error : Theme.mutedText
                    }
                }
            }
            TileGrid {
                id: cards

                objectName: "downCenterContent"
                anchors.fill: parent
                anchors.topMargin: notice.visible ? notice.height + Theme.smallGap : 0
                opacity: root.shop.offersNothing ? 0.2 : 1
                minCellWidth: 470
                cellHeight: 310
                model: root.shop.cards
                delegate: DownloadCard { width: cards.cellWidth; height: cards.cellHeight }
            }
            EmptyState {
                objectName: root.shop.failed ? "listFailed" : "moneItemShow"
                anchors.centerIn: parent
                visible: cards.count === 0 && (root.shop.offersNothing || root.shop.failed)
                picture: root.shop.failed ? "no-signal.svg" : "empty-box.svg"
                key: root.shop.failed ? "TEXT_LoadFailed" : "TEXT_AP_NoneAction"
            }
        }
    }
}

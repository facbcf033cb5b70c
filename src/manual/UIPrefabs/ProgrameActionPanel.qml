pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vorn.App
import Vorn.Manual

PanelView {
    id: root

    required property ProgrameActionPanel panel

    Card {
        anchors.fill: parent
        anchors.rightMargin: side.width + Theme.gap

        GridView {
            id: grid

            anchors.fill: parent
            anchors.margins: Theme.gap
            cellWidth: Math.floor(width / Math.max(1, Math.round(width / 270)))
            cellHeight: 216
            clip: true
            model: root.panel.rows
            T.ScrollIndicator.vertical: ScrollMark {}

            delegate: Item {
                id: cell

                required property ProgramRow row

                width: grid.cellWidth
                height: grid.cellHeight

                ProgramTile {
                    anchors.fill: parent
                    anchors.margins: 10
                    program: cell.row
                    picture: root.panel.listsBlocks ? "tile-program.svg" : "tile-pose.svg"
                    chosen: root.panel.currentAction === cell.row
                    onClicked: root.panel.Select(cell.row)
                }
            }
        }
        EmptyState { objectName: "NullContentText"; anchors.centerIn: parent; visible: root.panel.rows.count === 0; key: "TEXT_PAP_Null" }
    }
    Card {
        id: side

        anchors.right: parent.right
        width: 420
        height: parent.height

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 28
            spacing: Theme.smallGap

            Picture {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.bottomMargin: Theme.smallGap
                name: root.panel.currentAction ? "robot-cheer.png" : "robot-think.png"
            }
            Repeater {
                model: [
                    { name: "PlayBtn", key: "TEXT_PAP_PLAY", icon: "play_arrow" },
                    { name: "EditBtn", key: "TEXT_PAP_EDIT", icon: "build" },
                    { name: "RenameBtn", key: "TEXT_PAP_RENAME", icon: "edit" },
                    { name: "UpFileBtn", key: "TEXT_PAP_UPLOAD", icon: "cloud_upload" },
                    { name: "DeleteBtn", key: "TEXT_PAP_DELETE", icon: "delete" }
                ]

                PushButton {
                    required property var modelData

                    objectName: modelData.name
                    Layout.fillWidth: true
                    Layout.preferredHeight: primary ? Theme.buttonHeight : Theme.minTouch
                    key: modelData.key
                    iconName: modelData.icon
                    primary: objectName === "PlayBtn"
                    alignment: Qt.AlignLeft
                    onClicked: root.panel.OnBtnClick(objectName)
                }
            }
        }
    }
}

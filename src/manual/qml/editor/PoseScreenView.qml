pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vorn.App
import Vorn.Manual

// The model between two side columns, above the strip of slots.
PanelView {
    id: root

    required property PoseScreen screen
    property alias leftColumn: left.data
    property alias rightColumn: right.data
    // Shares the display with the model while it has children.
    property alias insetName: inset.objectName
    readonly property bool hasInset: inset.children.length > 0

    Connections {
        target: root.screen

        function onSnapshotWanted(slotIndex: int) {
            robot.picture.grabToImage(result => root.screen.SnapshotTaken(slotIndex, result.image), Qt.size(256, 256));
        }
        function onSlotsRewound() { strip.positionViewAtBeginning(); }
    }

    ColumnLayout { id: left; width: 320; height: display.height; spacing: 16 }
    Card {
        id: display

        objectName: "display"
        x: left.width + Theme.gap
        width: right.x - Theme.gap - x
        height: shelf.y - Theme.gap
        color: Theme.well
        bottomColor: Theme.activeFill

        Item {
            id: inset

            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width * 0.62
            height: Math.min(width, parent.height - 2 * x)
        }
        RobotView {
            id: robot

            anchors.fill: parent
            anchors.margins: 6
            anchors.leftMargin: root.hasInset ? inset.x + inset.width : 6
            model: root.screen.model
        }
        Icon { x: parent.width - width - Theme.largeGap; y: parent.height - height - 16; name: "360"; color: Theme.mutedText; size: 48 }
    }
    ColumnLayout { id: right; anchors.right: parent.right; width: 340; height: display.height; spacing: 16 }
    Card {
        id: shelf

        objectName: "slotShelf"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 188

        Column {
            id: label

            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            width: 150

            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "theaters"; color: Theme.sky; size: 56 }
            Caption { width: parent.width; key: "TEXT_CUSTOMIZE_SEQUENCE"; font.pixelSize: Theme.smallSize; horizontalAlignment: Text.AlignHCenter }
        }
        ListView {
            id: strip

            objectName: "AcShowRect"
            anchors.fill: parent
            anchors.margins: 8
            anchors.leftMargin: label.x + label.width + 8
            anchors.rightMargin: Theme.largeGap
            orientation: ListView.Horizontal
            clip: true
            cacheBuffer: 0
            model: root.screen.poseSlots
            delegate: Item {
                id: cell

                required property OneManualActionRectScript row

                width: 164
                height: strip.height

                PoseSlot { anchors.centerIn: parent; row: cell.row }
            }
            T.ScrollIndicator.horizontal: ScrollMark {}
        }
    }
}

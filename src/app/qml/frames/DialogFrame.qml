import QtQuick
import QtQuick.Layouts
import Vorn.App

// The root of a dialog's template: a card in the middle of the dimmed window. Its children form a column layout.
Item {
    id: root

    default property alias content: column.data
    property string title
    property real cardWidth: 860
    // By default the card is as tall as its content.
    property real cardHeight: column.implicitHeight + 2 * padding
    property real padding: 48
    // Upward from the middle.
    property real lift
    property bool modal: true
    property bool closable
    property string closeName: "CloseBtn"

    signal closeClicked

    onVisibleChanged: if (visible) entrance.restart()

    Rectangle {
        anchors.fill: parent
        visible: root.modal
        color: Theme.scrim

        InputBlocker {}
    }
    Card {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -root.lift
        width: root.cardWidth
        height: root.cardHeight
        color: Theme.raised
        bottomColor: Theme.panel
        borderColor: Theme.active
        glow: 20
        cut: 44

        NumberAnimation on scale { id: entrance; from: 0.92; to: 1; duration: Theme.smooth; easing.type: Easing.OutBack }
        ColumnLayout {
            id: column

            anchors.fill: parent
            anchors.margins: root.padding
            spacing: Theme.gap

            Paragraph {
                Layout.fillWidth: true
                Layout.leftMargin: root.closable ? Theme.minTouch : 0
                Layout.rightMargin: Layout.leftMargin
                visible: text !== ""
                text: root.title
                font.pixelSize: Theme.titleSize
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
            }
        }
        IconButton {
            objectName: root.closeName
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 18
            width: Theme.minTouch
            height: Theme.minTouch
            visible: root.closable
            iconName: "close"
            onClicked: root.closeClicked()
        }
    }
}

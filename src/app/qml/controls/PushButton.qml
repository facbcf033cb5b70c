import QtQuick
import Vorn.App

// A button with a label, an icon, or both.
Pressable {
    id: root

    property string key
    property string iconName
    // The one main action of a screen.
    property bool primary
    property bool selected
    property int textSize: Theme.bodySize
    property int alignment: Qt.AlignHCenter
    property color contentColor: primary ? Theme.textOnPrimary : selected ? Theme.active : Theme.text

    text: key ? qsTrId(key) : ""
    implicitHeight: Theme.buttonHeight
    horizontalPadding: text ? 28 : 0

    background: ButtonFace {
        lit: root.hovered || root.down
        primary: root.primary
        selected: root.selected
    }

    contentItem: Item {
        implicitWidth: label.indent + Math.ceil(natural.advanceWidth) + 2

        TextMetrics { id: natural; font: label.font; text: root.text }
        Icon {
            id: symbol

            readonly property real slack: root.availableWidth - label.indent - label.contentWidth

            x: root.alignment === Qt.AlignLeft ? 0 : Math.round(slack / 2)
            anchors.verticalCenter: parent.verticalCenter
            visible: name !== ""
            name: root.iconName
            color: root.contentColor
            size: root.text ? root.textSize + 10 : 44
        }
        Caption {
            id: label

            readonly property real indent: !root.iconName ? 0 : symbol.size + (root.text ? Theme.smallGap : 0)

            x: symbol.x + indent
            width: root.availableWidth - indent
            height: parent.height
            text: root.text
            color: root.contentColor
            font.pixelSize: root.textSize
            font.bold: true
        }
    }
}

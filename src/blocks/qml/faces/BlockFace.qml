import QtQuick
import Vorn.App
import Vorn.Blocks

// What every kind of block shows: its body, a symbol and a name. Its children are its value buttons.
BlockItem {
    id: root

    default property alias buttons: buttonRow.data
    required property color color
    required property string iconName
    property alias key: title.key
    property alias text: title.text
    // In the palette a block is narrow and has no values yet.
    property bool compact

    readonly property int look: lifted || !compact ? block.look : VisualViewBase.Normal
    readonly property color paint: look === VisualViewBase.Error ? BlockTheme.refused
                                 : compact && !enabled ? BlockTheme.unavailable : color

    BlockShape {
        x: 4
        y: 9
        width: root.width
        height: root.height
        visible: root.lifted
        kind: root.kind
        color: BlockTheme.shadow
        edgeColor: BlockTheme.shadow
        blur: 5
    }

    BlockShape {
        width: root.width
        height: root.height
        kind: root.kind
        color: Qt.alpha(root.paint, root.look === VisualViewBase.Down ? 0.5 : 1)
        edgeColor: root.look === VisualViewBase.Normal ? Qt.darker(root.paint, 2.2) : Theme.text
        edgeWidth: root.look === VisualViewBase.Normal ? 0.4 : 1.5
        bevel: root.look === VisualViewBase.Normal ? 2.5 : 0
    }

    Icon {
        id: symbol
        x: 16
        y: (root.headHeight - height) / 2 + 1
        name: root.iconName
        color: "white"
        size: 34
    }

    Caption {
        id: title
        x: 58
        y: 3
        width: root.width - x - 10 - (root.compact ? 4 : buttonRow.width)
        height: root.headHeight
        color: "white"
        font.bold: true
    }

    Row {
        id: buttonRow
        x: root.width - width - 6
        height: root.headHeight
        visible: !root.compact
    }
}

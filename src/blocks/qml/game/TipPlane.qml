pragma ComponentBehavior: Bound
import QtQuick
import Vorn.App
import Vorn.Blocks

// The teaching fingers. They take no touches.
Item {
    id: root

    required property TipFingers fingers
    required property WorkspaceView workspace
    // Where named items are looked for.
    required property Item screen

    readonly property Item source: itemAt(fingers.fromBlock, fingers.fromName)
    readonly property Item target: slotOf(itemAt(fingers.toBlock, fingers.toName))
    readonly property point from: centreOf(source, beat)
    readonly property point to: centreOf(target, beat)
    // Runs from 0 to 1 over and over while a finger shows.
    property real beat

    function named(item: Item, name: string): Item {
        if (item.objectName === name)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = named(item.children[i], name)
            if (found)
                return found
        }
        return null
    }

    function itemAt(block: VisualViewBase, name: string): Item {
        const within = block ? workspace.ItemOf(block) : name ? screen : null
        return within && name ? named(within, name) : within
    }

    // An empty container is pointed to where the block will lie, which leaves its head readable.
    function slotOf(item: Item): Item {
        const slot = item ? named(item, "DropSlot") : null
        return slot && slot.visible ? slot : item
    }

    // A button with a name is pointed to at its symbol, so that the name stays readable.
    function symbolOf(button: PushButton): Item {
        const parts = button && button.iconName && button.text ? button.contentItem.children : []
        for (let i = 0; i < parts.length; ++i) {
            if (parts[i] as Icon)
                return parts[i]
        }
        return null
    }

    // Taken anew with every `moment`, as nothing tells when an item's ancestors move. A place that has been slid out
    // of the window is pointed to from the nearest edge.
    function centreOf(item: Item, moment: real): point {
        if (!item)
            return Qt.point(0, 0)
        const button = item as ValueButton
        const shape = button ? button.field : symbolOf(item as PushButton) ?? item
        // A template is taken beside its name.
        const centre = item as PaletteEntry ? mapFromItem(item, item.width - 34, 34)
                                            : mapFromItem(shape, shape.width / 2, shape.height / 2)
        return Qt.point(Math.max(20, Math.min(centre.x, width - 20)), Math.max(20, Math.min(centre.y, height - 20)))
    }

    objectName: "TipPlaneTran"

    NumberAnimation on beat {
        running: root.visible && root.source !== null
        loops: Animation.Infinite
        from: 0
        to: 1
        duration: 800
    }

    Binding { target: root.fingers; property: "bottomLine"; value: root.height - 30 }

    Item { objectName: "SlideTipStartTran"; x: 1160; y: root.height - 230 }
    Item { objectName: "SlideTipEndTran"; x: 1160; y: root.height - 430 }

    Item {
        objectName: "ClickTip"
        x: root.from.x
        y: root.from.y
        visible: root.fingers.tapping

        TipRing {}
        TipRing { scale: 1 + 0.9 * root.beat; opacity: 1 - root.beat }
        // Beside the middle, so that the label or value stays readable.
        TipFinger {
            x: fromAbove ? -30 : 18
            y: fromAbove ? -26 : 22
            lift: Math.sin(Math.PI * root.beat)
            fromAbove: root.from.y > root.height - 200
        }
    }

    Item {
        id: drag

        readonly property int dotCount: Math.hypot(root.to.x - root.from.x, root.to.y - root.from.y) / 36

        objectName: "DragTrail"
        visible: root.fingers.dragging

        Repeater {
            model: 40

            Rectangle {
                required property int index
                readonly property real share: index / Math.max(drag.dotCount, 1)

                x: root.from.x + share * (root.to.x - root.from.x) - radius
                y: root.from.y + share * (root.to.y - root.from.y) - radius
                width: share <= root.fingers.progress ? 18 : 12
                height: width
                radius: width / 2
                visible: index < drag.dotCount - 1
                color: BlockTheme.hint
                border.color: BlockTheme.shadow
                border.width: 2
            }
        }

        TipRing { objectName: "DragStart"; x: root.from.x; y: root.from.y; size: 36 }
        TipRing { objectName: "DragEnd"; x: root.to.x; y: root.to.y; scale: 1 + 0.15 * Math.sin(Math.PI * root.beat) }

        // A slide carries nothing, so an arrow tells its way.
        Icon {
            x: root.to.x - width / 2
            y: root.to.y - 36 - height - 12 * root.beat
            visible: root.fingers.toName === "SlideTipEndTran"
            name: "arrow_upward"
            color: BlockTheme.hint
            size: 80
        }

        Item {
            objectName: "CreatTip"
            x: root.from.x + root.fingers.progress * (root.to.x - root.from.x)
            y: root.from.y + root.fingers.progress * (root.to.y - root.from.y)

            // A small likeness of the block that is to be carried.
            BlockShape {
                readonly property PaletteEntry entry: root.source as PaletteEntry

                anchors.centerIn: parent
                width: 170
                height: 68
                visible: entry !== null
                kind: BlockTheme.plainKind
                color: entry ? entry.color : "transparent"
                edgeColor: Theme.text
                edgeWidth: 2
            }
            TipFinger {}
        }
    }
}

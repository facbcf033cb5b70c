import QtQuick
import Vorn.App
import Vorn.Blocks

// The root of a block screen's template: workspace, palette and joint hint. Its children are the screen's own buttons.
PanelView {
    id: root

    readonly property BlockScreen host: view as BlockScreen
    readonly property alias workspace: workspaceView
    readonly property alias blockPalette: blockPalette
    // The full-height column that holds the palette, in the window.
    readonly property rect paletteColumn: Qt.rect(0, 0, view.safeArea.x * width + Theme.margin + blockPalette.width, height)

    backdrop: [
        Rectangle { anchors.fill: parent; color: Qt.alpha(Theme.background, 0.7) },
        // The dots move with the sheet, which shows a pan even where there is no block.
        AsyncImage {
            x: workspaceView.sheet.x % 48 - 48
            y: workspaceView.sheet.y % 48 - 48
            width: root.width + 144
            height: root.height + 144
            source: "qrc:/assets/pictures/workspace-dot.svg"
            fillMode: Image.Tile
            horizontalAlignment: Image.AlignLeft
            verticalAlignment: Image.AlignTop
        },
        WorkspaceView {
            id: workspaceView
            objectName: "WorkSpaceRect"
            anchors.fill: parent
            canvas: root.host.canvas
            clip: true

            ThresholdPlane {
                readonly property Item owner: workspaceView.ItemOf(command)
                command: root.host.canvas.thresholdBlock
                visible: command !== null && command.thresholdOpen
                x: owner ? workspaceView.sheet.x + owner.x : 0
                y: owner ? workspaceView.sheet.y + owner.y + owner.height : 0
            }

            // Behind the block in the hand, so that it never runs through its labels.
            BlockShape {
                objectName: "HintLine"
                parent: workspaceView.sheet
                x: workspaceView.hintPosition.x
                y: workspaceView.hintPosition.y - 5
                z: workspaceView.hintZ
                width: workspaceView.hintWidth
                height: 24
                visible: kind !== 0
                kind: workspaceView.hintKind
                color: BlockTheme.hint
                edgeColor: BlockTheme.hint
                blur: 4
            }
        },
        // Keeps the top bar readable over blocks that have been panned beneath it.
        Rectangle {
            width: root.width
            height: Theme.navBarHeight + Theme.gap
            gradient: Gradient {
                GradientStop { position: 0.45; color: Qt.alpha(Theme.background, 0.85) }
                GradientStop { position: 1; color: Qt.alpha(Theme.background, 0) }
            }
        }
    ]

    cover: [
        JointTipPlane {
            x: (root.view.safeArea.x + root.view.safeArea.width) * root.width - Theme.margin - width
            y: Theme.navBarHeight
            tip: root.host.jointTip
        },
        CarriedBlock { id: carried; workspace: workspaceView }
    ]

    Binding { target: root.host.canvas; property: "creatBox"; value: root.paletteColumn }

    BlockPalette {
        id: blockPalette
        height: parent.height
        host: root.host
        workspace: workspaceView
        hand: carried
    }
}

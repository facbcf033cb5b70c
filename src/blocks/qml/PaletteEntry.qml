import QtQuick
import Vorn.Blocks

// One template in the palette. A finger that sets off up or down scrolls the list; any other pulls the block out.
MouseArea {
    id: root

    required property TempBlockUI modelData
    required property WorkspaceView workspace
    required property CarriedBlock hand
    // The list to scroll, if there is one.
    property Flickable list

    readonly property VisualEditorCanvasControl canvas: workspace.canvas
    readonly property color color: sample.face ? sample.face.color : "transparent"
    property bool holding
    property bool decided
    property point pressPoint
    property point lastPoint
    property real lastTime
    property real speed

    function pickUp(point) {
        holding = canvas.PressTemplate(modelData, point)
        if (holding)
            hand.take(point, mapFromItem(workspace, point))
    }

    function putBack() {
        if (holding)
            canvas.Cancel()
        holding = false
    }

    function scroll(distance) {
        list.contentY = Math.max(0, Math.min(list.contentY - distance, list.contentHeight - list.height))
        speed = (speed + 1000 * distance / Math.max(Date.now() - lastTime, 8)) / 2
    }

    objectName: modelData.objectName
    width: sample.width
    height: sample.height
    enabled: modelData.creatEnabled
    preventStealing: true
    cursorShape: holding ? Qt.ClosedHandCursor : Qt.OpenHandCursor

    onPressed: mouse => {
        pressPoint = lastPoint = mapToItem(workspace, mouse.x, mouse.y)
        decided = !list
        speed = 0
        if (list)
            list.cancelFlick()
        pickUp(pressPoint)
    }
    onPositionChanged: mouse => {
        const point = mapToItem(workspace, mouse.x, mouse.y)
        const across = point.x - pressPoint.x
        const along = Math.abs(point.y - pressPoint.y)
        if (!decided) {
            if (Math.hypot(across, along) < 14)
                return
            decided = true
            if (along > 2 * Math.abs(across))
                putBack()
        }
        // A scroll that leaves the palette was meant as a drag after all.
        if (!holding && point.x > canvas.creatBox.right)
            pickUp(point)
        if (holding) {
            hand.finger = point
            canvas.DragTo(point)
        } else if (list) {
            scroll(point.y - lastPoint.y)
        }
        lastPoint = point
        lastTime = Date.now()
    }
    onReleased: {
        if (holding)
            canvas.Release()
        else if (list && Date.now() - lastTime < 80)
            list.flick(0, speed)
        holding = false
    }
    onCanceled: putBack()

    BlockSample {
        id: sample
        blockTemplate: root.modelData
        workspace: root.workspace
        enabled: root.enabled
        opacity: root.holding ? 0.35 : 1
    }
}

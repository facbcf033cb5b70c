import QtQuick

// Reports each step of a drag, in its own units and in the window's pixels.
MouseArea {
    property point last
    property point lastInWindow

    signal dragged(real dx, real dy)
    signal draggedInWindow(point position, point delta)

    anchors.fill: parent
    cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
    onPressed: mouse => {
        last = Qt.point(mouse.x, mouse.y);
        lastInWindow = mapToItem(null, mouse.x, mouse.y);
    }
    onPositionChanged: mouse => {
        const inWindow = mapToItem(null, mouse.x, mouse.y);
        dragged(mouse.x - last.x, mouse.y - last.y);
        draggedInWindow(inWindow, Qt.point(inWindow.x - lastInWindow.x, inWindow.y - lastInWindow.y));
        last = Qt.point(mouse.x, mouse.y);
        lastInWindow = inWindow;
    }
}

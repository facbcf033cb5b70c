import QtQuick
import Vorn.App

Item {
    id: root

    required property TutorialTipPanel panel
    // In this item's coordinates. A step whose item is missing has an empty one in the middle.
    property rect area
    property rect anchor
    property bool hasAnchor
    // A bare point above or below the lit item asks for the bubble on that side, pointing at the item's edge.
    readonly property int stack: !lit.visible || anchor.width > 0 || anchor.height > 0 ? 0
                                 : anchor.y > area.y + area.height ? 1 : anchor.y < area.y ? -1 : 0
    readonly property int step: panel.shownStep
    property int notedStep: -1

    function rectOf(item: Item): rect {
        return item ? item.mapToItem(root, 0, 0, item.width, item.height) : Qt.rect(width / 2, height / 2, 0, 0);
    }

    function find(name: string): Item {
        return name ? Ui.FindItem(name) : null;
    }

    function follow() {
        area = rectOf(find(panel.highlightArea));
        const anchorItem = find(panel.bubbleAnchor);
        anchor = rectOf(anchorItem);
        hasAnchor = anchorItem !== null;
        if (bubble.isWrapped && notedStep !== panel.shownStep) {
            notedStep = panel.shownStep;
            panel.NoteWrapped(bubble.naturalEdge, bubble.limit);
        }
    }

    onStepChanged: follow()
    Component.onCompleted: follow()

    // The screen below may still be arranging itself, so the items are measured for each frame that is drawn.
    Connections {
        target: root.Window.window
        enabled: root.visible

        function onAfterAnimating() { root.follow(); }
    }
    InputBlocker {
        objectName: "m_btn"
        // Without a lit item there would be no way on.
        onClicked: if (root.panel.isUseSpan || !lit.visible) root.panel.Advance()
    }
    Rectangle { width: root.width; height: lit.y; color: Theme.scrim }
    Rectangle { y: lit.y + lit.height; width: root.width; height: root.height - y; color: Theme.scrim }
    Rectangle { y: lit.y; width: lit.x; height: lit.height; color: Theme.scrim }
    Rectangle { x: lit.x + lit.width; y: lit.y; width: root.width - x; height: lit.height; color: Theme.scrim }
    Rectangle {
        id: lit

        objectName: "m_transparentAreaTrans"
        x: root.area.x - 5
        y: root.area.y - 5
        width: visible ? root.area.width + 10 : 0
        height: visible ? root.area.height + 10 : 0
        visible: root.area.width > 0
        color: "transparent"
        border.color: Theme.active
        border.width: 3

        MouseArea {
            objectName: "m_transparentAreaBtn"
            anchors.fill: parent
            enabled: !root.panel.isUseSpan
            onClicked: root.panel.Advance()
        }
    }
    SpeechBubble {
        id: bubble

        objectName: root.panel.useLeftBubble ? "m_leftTarget" : "m_target"
        target: root.stack === 0 ? root.anchor : Qt.rect(root.anchor.x, root.stack > 0 ? lit.y + lit.height : lit.y, 0, 0)
        stack: root.stack
        hasTarget: root.hasAnchor
        prefersRight: root.panel.useLeftBubble
        room: Qt.rect(root.panel.safeArea.x * root.width + Theme.gap, Theme.gap,
                      root.panel.safeArea.width * root.width - 2 * Theme.gap, root.height - 2 * Theme.gap)
        key: root.panel.textKey
        step: root.panel.shownStep
        stepCount: root.panel.stepCount
    }
}

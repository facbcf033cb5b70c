pragma ComponentBehavior: Bound
import QtQuick
import Vorn.App
import Vorn.Manual

// One game's cards, with the counter below them.
Item {
    id: root

    required property HorizontalScroll scroll
    property color tint
    // The cards are made when the carousel is first shown, and then kept.
    property bool hasCards: false

    anchors.fill: parent
    visible: scroll.active
    onVisibleChanged: if (visible) hasCards = true
    Component.onCompleted: hasCards = visible

    SnapStrip {
        id: strip

        objectName: "m_content"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -footer.height / 2
        // The cards grow with the window's height, and run on under its margins.
        scale: Math.min(1.3, (root.height - footer.height) / height)
        width: (root.width + 2 * Theme.margin) / scale
        height: 640
        motion: root.scroll
        pitch: 440

        // Having no size, it takes no card's place.
        Item {
            Picture { x: -strip.pitch - Theme.largeGap; y: 150; width: strip.pitch; height: 340; name: "tile-missions.svg" }
        }
        Repeater {
            model: root.hasCards ? root.scroll.items : null

            Item {
                id: slot

                required property MissionItem row
                required property int index

                width: strip.pitch
                height: strip.height
                scale: root.scroll.scales[index]

                MissionCard { anchors.centerIn: parent; mission: slot.row; tint: root.tint }
            }
        }
        EmptyState { y: 150; width: strip.pitch; picture: "robot-glide.png"; key: "TEXT_CMP_ComingSoon" }
    }
    Column {
        id: footer

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        topPadding: Theme.smallGap
        spacing: 6

        RichCounter { objectName: "Text"; anchors.horizontalCenter: parent.horizontalCenter; markup: root.scroll.counter }
        PageSpots { count: root.scroll.items.count; current: root.scroll.currentIndex }
    }
}

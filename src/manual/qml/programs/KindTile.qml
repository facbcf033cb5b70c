import QtQuick
import Vorn.App

// One of the two big choices of a menu: poses or blocks.
Pressable {
    id: root

    property alias titleKey: title.key
    property alias contentKey: words.key
    // A word on a ribbon, if any.
    property alias tipKey: tip.key
    property alias robot: figure.name
    property alias emblem: emblem.name
    property color tint

    background: TileCard {
        tint: root.tint
        lit: root.hovered || root.down
        cut: 52
    }
    contentItem: Item {
        Item {
            anchors.fill: parent
            anchors.margins: Theme.largeGap
            anchors.bottomMargin: 210
            scale: root.hovered ? 1.04 : 1

            Behavior on scale { NumberAnimation { duration: Theme.smooth; easing.type: Easing.OutBack } }
            Picture { id: emblem; x: parent.width * 0.52; y: parent.height - height; width: parent.width * 0.44; height: width }
            Picture { id: figure; width: parent.width * 0.62; height: parent.height }
        }
        Heading {
            id: title

            x: Theme.largeGap
            y: parent.height - 190
            width: parent.width - 2 * x
            height: 64
            font.pixelSize: Theme.titleSize
            horizontalAlignment: Text.AlignHCenter
        }
        Paragraph {
            id: words

            x: title.x
            y: title.y + title.height + 6
            width: title.width
            color: Theme.mutedText
            horizontalAlignment: Text.AlignHCenter
        }
        CutPanel {
            x: parent.width - width - Theme.gap
            y: Theme.gap
            width: 250
            height: 60
            visible: tip.key !== ""
            color: Theme.primaryTop
            bottomColor: Theme.primary
            cut: 16

            Caption {
                id: tip

                anchors.fill: parent
                anchors.margins: Theme.smallGap
                color: Theme.textOnPrimary
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}

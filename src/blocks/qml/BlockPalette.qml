pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Vorn.App
import Vorn.Blocks

Card {
    id: root

    required property BlockScreen host
    required property WorkspaceView workspace
    required property CarriedBlock hand
    property int jointPitch: 96
    readonly property alias jointList: motionRect

    component Tab: PushButton {
        id: tab
        required property BlockScreen host
        width: (BlockTheme.paletteWidth - 44) / 2
        height: Theme.minTouch
        horizontalPadding: Theme.smallGap
        selected: Array.from(host.tabs.highlighted).includes(objectName)
        contentColor: selected ? Theme.active : Theme.mutedText
        // The other tab lies flat in the strip; under a finger it rises, so that a press is felt at once.
        background: ButtonFace { selected: tab.selected; lit: tab.down; visible: tab.selected || tab.down }
        onClicked: host.TabClick(objectName)
    }

    width: BlockTheme.paletteWidth

    InputBlocker {}

    // A dark groove, so that only the chosen tab is lit.
    CutPanel {
        anchors.fill: tabs
        anchors.margins: 5
        color: Theme.well
        borderColor: Theme.line
        cut: 16
    }

    Row {
        id: tabs
        x: 22
        y: 22

        Tab { id: controlsTab; objectName: "m_controls_btn"; host: root.host; key: "TEXT_BGP_Control" }
        Tab { objectName: "m_joints_btn"; host: root.host; key: "TEXT_BGP_Joints" }
    }

    Column {
        objectName: "m_controls_go"
        x: 48
        y: motionRect.y + Theme.gap
        spacing: Theme.largeGap
        visible: controlsTab.selected

        Repeater {
            model: root.host.canvas.controlTemplates
            PaletteEntry { workspace: root.workspace; hand: root.hand }
        }
    }

    Flickable {
        id: motionRect

        // The entries are many, so they are made when the tab is first shown, and then kept.
        property bool hasEntries: false

        objectName: "m_joints_go"
        anchors.fill: parent
        anchors.topMargin: tabs.y + tabs.height + 16
        anchors.bottomMargin: 16
        visible: !controlsTab.selected
        onVisibleChanged: if (visible) hasEntries = true
        Component.onCompleted: hasEntries = visible
        clip: true
        contentHeight: root.jointPitch * root.host.canvas.jointTemplates.length
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        T.ScrollIndicator.vertical: ScrollMark { implicitWidth: 24; rightPadding: 16 }

        Repeater {
            model: motionRect.hasEntries ? root.host.canvas.jointTemplates : null

            PaletteEntry {
                required property int index
                x: 48
                y: (index + 0.5) * root.jointPitch - height / 2
                workspace: root.workspace
                hand: root.hand
                list: motionRect
            }
        }
    }
}

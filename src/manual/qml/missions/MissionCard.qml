import QtQuick
import Vorn.App
import Vorn.Manual

Pressable {
    id: root

    required property MissionItem mission
    property color tint
    readonly property color edge: mission.locked ? Theme.line : mission.passed ? Theme.green : Theme.primary

    objectName: mission.gameKeyName
    implicitWidth: 440
    implicitHeight: 620
    onClicked: mission.OpenDetail()

    background: Card {
        color: Qt.tint(Theme.panel, Qt.alpha(root.tint, root.mission.locked ? 0.12 : root.hovered ? 0.5 : 0.38))
        bottomColor: Theme.well
        borderColor: root.edge
        borderWidth: 3
        glow: root.mission.locked ? 0 : 18
        cut: 44
    }
    contentItem: Item {
        Picture {
            x: Theme.gap
            y: 76
            width: parent.width - 2 * x
            height: 370
            file: root.mission.cover
            mipmap: true
            opacity: root.mission.locked ? 0.25 : 1
        }
        Heading { x: 40; y: 24; text: root.mission.title; color: root.mission.locked ? Theme.mutedText : root.edge }
        Icon { objectName: "passedMark"; x: 118; y: 22; visible: root.mission.passed; name: "check_circle"; color: Theme.green; size: 44 }
        Icon { objectName: "lockShadow"; anchors.horizontalCenter: parent.horizontalCenter; y: 210; visible: root.mission.locked; name: "lock"; size: 110 }
        Heading {
            id: name

            x: Theme.gap
            y: 460
            width: parent.width - 2 * x
            height: 52
            text: root.mission.name
            color: root.mission.locked ? Theme.mutedText : Theme.text
            horizontalAlignment: Text.AlignHCenter
        }
        Paragraph {
            x: name.x
            y: name.y + name.height + 4
            width: name.width
            text: root.mission.description
            color: Theme.mutedText
            font.pixelSize: Theme.smallSize
            horizontalAlignment: Text.AlignHCenter
        }
    }

    IconButton {
        objectName: "GradeBtn"
        x: parent.width - width - 16
        y: 16
        visible: !root.mission.locked
        iconName: "equalizer"
        contentColor: root.mission.passed ? Theme.primaryTop : Theme.mutedText
        onClicked: root.mission.OpenGrade()
    }
}

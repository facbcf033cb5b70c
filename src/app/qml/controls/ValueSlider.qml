import QtQuick
import QtQuick.Templates as T
import Vorn.App

T.Slider {
    id: root

    implicitWidth: 400
    implicitHeight: Theme.minTouch
    focusPolicy: Qt.NoFocus
    opacity: enabled ? 1 : Theme.disabledOpacity

    background: Well {
        x: root.leftPadding
        y: (root.height - height) / 2
        width: root.availableWidth
        height: 20
        borderColor: Theme.line
        cut: 7

        CutPanel {
            width: knob.x - root.leftPadding + knob.width / 2
            height: parent.height
            color: Theme.active
            bottomColor: Qt.darker(Theme.active, 1.5)
            cut: 7
        }
    }

    handle: CutPanel {
        id: knob

        x: root.leftPadding + root.visualPosition * (root.availableWidth - width)
        y: (root.height - height) / 2
        width: 48
        height: 60
        color: Theme.text
        borderColor: Theme.active
        borderWidth: 4
        glow: root.pressed ? 22 : 10
        cut: 14
    }
}

import QtQuick
import QtQuick.Templates as T
import Vorn.App

// The base of every button: it gives under the finger and fades when disabled.
T.AbstractButton {
    implicitWidth: Math.max(Theme.minTouch, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.minTouch, implicitContentHeight + topPadding + bottomPadding)
    focusPolicy: Qt.NoFocus
    hoverEnabled: true
    opacity: enabled ? 1 : Theme.disabledOpacity
    scale: down ? 1 - Math.min(0.08, 14 / width) : 1

    Behavior on scale { NumberAnimation { duration: Theme.quick } }
}

import QtQuick
import Vorn.App

// The background of a button.
CutPanel {
    // Hovered or pressed.
    property bool lit
    property bool primary
    property bool selected
    readonly property real shine: lit ? 1.18 : 1

    color: Qt.lighter(primary ? Theme.primaryTop : selected ? Theme.activeFill : Theme.raisedTop, shine)
    bottomColor: Qt.lighter(primary ? Theme.primary : selected ? Qt.darker(Theme.activeFill, 1.3) : Theme.raised, shine)
    borderColor: primary ? Theme.primaryTop : selected ? Theme.active : Qt.lighter(Theme.line, shine)
    glow: primary || selected ? 14 : 0
    cut: 18
}

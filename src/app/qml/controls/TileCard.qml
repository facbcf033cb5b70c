import QtQuick
import Vorn.App

// The plate of a big button, tinted more while it is pressed or hovered.
Card {
    required property color tint
    property bool lit

    color: Qt.alpha(Qt.tint(Theme.panel, Qt.alpha(tint, lit ? 0.5 : 0.34)), 0.92)
    bottomColor: Qt.alpha(Theme.well, 0.94)
    borderColor: tint
    borderWidth: 3
    glow: 18
}

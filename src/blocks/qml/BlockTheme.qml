pragma Singleton
import QtQuick

QtObject {
    // One colour per kind of block.
    readonly property color start: "#1FA855"
    readonly property color action: "#2F7BF5"
    readonly property color joint: "#0A9FA8"
    readonly property color loop: "#E57C12"
    readonly property color command: "#8B5CF6"
    readonly property color dance: "#D948A5"
    readonly property color refused: "red"
    readonly property color unavailable: "#4A5470"

    readonly property color shadow: "#B0030615"
    readonly property color hint: "#FFF27A"

    // The `BlockType` whose shape is a plain bar.
    readonly property int plainKind: 7
    readonly property int paletteWidth: 420
    readonly property int sampleWidth: 324
}

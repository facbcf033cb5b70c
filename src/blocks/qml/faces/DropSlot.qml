import QtQuick
import Vorn.Blocks

// Where the teaching finger lays the first block into an empty container.
Item {
    required property BlockItem face

    objectName: "DropSlot"
    parent: face
    x: 17
    y: face.headHeight
    width: 200
    height: 68
    visible: face.vacant
}

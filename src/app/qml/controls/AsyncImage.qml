import QtQuick
import Vorn.App

// How a picture is decoded. One made while its screen fades in is decoded on another thread, so that making the screen
// never waits for it: it appears as it arrives, while still faint. One decoded ahead, of the same file at the same
// size, is there at once. Any other picture, and any later change of file or size, is decoded in place, so that it
// never appears late or with a jump.
Image {
    id: root

    readonly property Entrance entrance: Ui.EntranceOf(root)

    asynchronous: status !== Image.Ready && entrance !== null && entrance.running
}

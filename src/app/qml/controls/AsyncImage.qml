import QtQuick
import Vorn.App

// How a picture is decoded. One made faded, as a screen's content is while it fades in, is decoded on another thread,
// so that making the screen never waits for it: it appears as it arrives, while still faint. One decoded ahead, of the
// same file at the same size, is there at once. Any other picture, and any later change of file or size, is decoded
// in place, so that it never appears with a jump.
Image {
    id: root

    asynchronous: status !== Image.Ready && Ui.IsFaint(root)
}

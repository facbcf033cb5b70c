import QtQuick
import Vorn.App

// The part of its parent, which fills the window, that no notch hides.
Item {
    required property View view

    x: view.safeArea.x * parent.width
    y: view.safeArea.y * parent.height
    width: view.safeArea.width * parent.width
    height: view.safeArea.height * parent.height
}

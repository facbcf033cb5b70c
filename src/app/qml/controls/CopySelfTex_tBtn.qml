import QtQuick
import Vorn.App

// A button that copies its own label.
PushButton {
    objectName: key
    implicitHeight: Theme.minTouch
    iconName: "content_copy"
    textSize: Theme.smallSize
    alignment: Qt.AlignLeft
    onClicked: Ui.CopyText(text)
}

import QtQuick
import Vorn.App
import Vorn.Blocks

// One of the buttons in the column above Play.
PushButton {
    required property BlockScreen host

    width: parent.width
    horizontalPadding: Theme.gap
    alignment: Qt.AlignLeft
    onClicked: host.BtnClick(objectName)
}

import QtQuick
import QtQuick.Layouts
import Vorn.App

// One of the big buttons beside the model.
PushButton {
    Layout.fillWidth: true
    Layout.preferredHeight: 116
    textSize: Theme.headingSize
}

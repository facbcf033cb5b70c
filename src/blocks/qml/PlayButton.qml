import QtQuick
import Vorn.App

PushButton {
    objectName: "PlayBtn"
    implicitWidth: 260
    implicitHeight: 120
    primary: true
    iconName: "play_arrow"
    key: "TEXT_CUSTOM_PLAY"
    textSize: Theme.headingSize
}

import QtQuick
import Vorn.App

// The picture of a gesture code, which also knows the gesture's name.
Picture {
    id: root

    property int code
    // From 20 on, the tens tell hand and mode and the units the gesture.
    readonly property int gesture: code < 20 ? code : 20 + code % 10
    readonly property bool isRightHand: code >= 30 && code < 40 || code >= 50
    readonly property var files: ({
        0: "robot-wave.png", 1: "robot-salute.png", 10: "robot-fly.png", 11: "robot-glide.png",
        20: "hand-fist.svg", 21: "hand-open.svg", 22: "hand-point.svg", 23: "hand-sword.svg", 24: "hand-launcher.svg"
    })
    // A settings file may hold a code that no list offers.
    readonly property string title: gesture in files ? qsTrId("TEXT_CP_Hand_" + gesture) : code

    name: files[gesture] ?? files[21]
    transform: Scale { origin.x: root.width / 2; xScale: root.isRightHand ? -1 : 1 }
}

import QtQuick
import Vorn.App
import Vorn.Manual

Well {
    id: root

    required property GetRankItem row
    property bool own
    readonly property var medals: ({ "1": Theme.primaryTop, "2": Theme.text, "3": Qt.darker(Theme.primary, 1.25) })
    readonly property bool hasMedal: row.rank in medals

    implicitHeight: 76
    color: own ? Theme.activeFill : Theme.well
    borderColor: own ? Theme.active : Theme.raised

    Rectangle {
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: root.hasMedal ? height : 76
        height: 52
        radius: height / 2
        color: root.hasMedal ? root.medals[root.row.rank] : Theme.raised

        Caption {
            objectName: "rank"
            anchors.fill: parent
            text: root.row.rank
            color: root.hasMedal ? Theme.textOnPrimary : Theme.text
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Caption {
        property bool mayElide: true

        objectName: "userName"
        x: 124
        width: time.x - x - Theme.gap
        height: parent.height
        text: root.row.userName
    }
    Caption {
        id: time

        objectName: "time"
        x: parent.width - width - Theme.gap
        width: 160
        height: parent.height
        text: root.row.time
        color: Theme.active
        font.bold: true
        horizontalAlignment: Text.AlignRight
    }
}

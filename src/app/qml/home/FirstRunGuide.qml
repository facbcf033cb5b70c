import QtQuick
import QtQuick.Layouts
import Vorn.App

DialogFrame {
    id: root

    property int page
    readonly property var pages: [
        { title: "TEXT_Connect", text: "TEXT_GUIDE_Ble", robot: "robot-wave.png", topic: "tablet-bluetooth.svg" },
        { title: "TEXT_MP_ACTIONS", text: "TEXT_GUIDE_Action", robot: "robot-fly.png", topic: "tile-actions.svg" },
        { title: "TEXT_MP_MISSIONS", text: "TEXT_GUIDE_Mission", robot: "robot-cheer.png", topic: "tile-missions.svg" },
        { title: "TEXT_MP_PROGRAM", text: "TEXT_GUIDE_Program", robot: "robot-think.png", topic: "tile-program.svg" }
    ]
    readonly property bool isLast: page === pages.length - 1

    signal next

    objectName: "GuideObj"
    title: qsTrId(pages[page].title)
    cardWidth: 1060
    cardHeight: 800

    Row {
        Layout.alignment: Qt.AlignHCenter

        Picture { width: 380; height: 370; name: root.pages[root.page].topic; scale: 0.8 }
        Picture { width: 380; height: 370; name: root.pages[root.page].robot }
    }
    Paragraph {
        Layout.fillWidth: true
        Layout.fillHeight: true
        key: root.pages[root.page].text
        font.pixelSize: Theme.headingSize
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    RowLayout {
        PageSpots { Layout.fillWidth: true; count: root.pages.length; current: root.page }
        DialogButton {
            objectName: "Guide"
            primary: true
            key: root.isLast ? "TEXT_CUSTOM_START" : "TEXT_NEXT"
            iconName: root.isLast ? "rocket_launch" : "arrow_forward"
            onClicked: root.next()
        }
    }
}

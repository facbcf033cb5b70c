import QtQuick
import Vorn.App
import Vorn.DevTests

SceneView {
    id: root

    required property TestLink panel

    ClickLinkText {
        id: text

        objectName: "linkText"
        anchors.centerIn: parent
        wrapMode: Text.NoWrap
        markup: root.panel.markup
        font.pixelSize: Theme.titleSize

        MouseArea {
            anchors.fill: parent
            onClicked: mouse => root.panel.Clicked(Number(text.linkAt(mouse.x, mouse.y) || -1))
        }
    }
}

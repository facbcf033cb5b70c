import QtQuick
import QtQuick.Layouts
import Vorn.App

// A picture above a piece of advice.
Well {
    id: root

    property string picture
    property string key

    Layout.fillWidth: true
    Layout.fillHeight: true

    Picture { y: Theme.smallGap; width: parent.width; height: 190; name: root.picture }
    Paragraph {
        anchors.fill: parent
        anchors.margins: Theme.gap
        anchors.topMargin: 210
        key: root.key
        fontSizeMode: Text.VerticalFit
        horizontalAlignment: Text.AlignHCenter
    }
}

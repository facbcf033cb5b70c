import QtQuick
import QtQuick.Layouts
import Vorn.Actions
import Vorn.App

// A list of sounds under a picture and a heading.
Card {
    id: root

    property string picture
    property string key
    property string tally
    property alias model: grid.model

    Layout.fillWidth: true
    Layout.fillHeight: true

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.gap

        RowLayout {
            Layout.fillHeight: false
            Layout.rightMargin: Theme.gap
            spacing: Theme.smallGap

            Picture { Layout.preferredWidth: 90; Layout.preferredHeight: 90; name: root.picture }
            Heading { Layout.fillWidth: true; key: root.key; font.pixelSize: Theme.bodySize }
            Heading { objectName: "tally"; text: root.tally; color: Theme.active }
        }
        SoundGrid { id: grid; Layout.fillWidth: true; Layout.fillHeight: true }
    }
}

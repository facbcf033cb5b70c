import QtQuick
import Vorn.App
import Vorn.Blocks

// The value that a mission asks for, as `text` or `iconName`.
Rectangle {
    id: root

    property alias text: label.text
    property alias iconName: symbol.name
    property alias textName: label.objectName

    implicitWidth: row.width + 28
    implicitHeight: 48
    radius: 24
    color: BlockTheme.hint

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4

        Icon { name: "flag"; color: Theme.textOnPrimary; size: 32 }
        Icon { id: symbol; visible: name !== ""; color: Theme.textOnPrimary; size: 32 }
        Caption { id: label; height: 32; visible: text !== ""; color: Theme.textOnPrimary; font.bold: true }
    }
}

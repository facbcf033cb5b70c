import QtQuick
import Vorn.App
import Vorn.DevTests

Well {
    id: root

    required property TestRow row

    objectName: row.objectName
    visible: row.shown
    scale: row.scale
    borderColor: Theme.line

    Heading { objectName: "Text"; anchors.centerIn: parent; text: root.row.text }
}

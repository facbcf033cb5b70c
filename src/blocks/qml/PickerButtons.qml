import QtQuick
import Vorn.App

ButtonRow {
    id: root

    signal clicked(string name)

    DialogButton { objectName: "CancelButton"; key: "TEXT_Cancel"; onClicked: root.clicked(objectName) }
    DialogButton { objectName: "ConfirmButton"; key: "TEXT_Confirm"; primary: true; onClicked: root.clicked(objectName) }
}

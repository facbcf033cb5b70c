import QtQuick
import Vorn.App

// One button of a radio group, which knows it by its `objectName`.
PushButton {
    required property Radio_Btns group

    selected: group.highlighted.includes(objectName)
    onClicked: group.BtnEvent(objectName)
}

import QtQuick
import Vorn.App

// One button of a radio group, which knows it by its `objectName`.
PushButton {
    required property Radio_Btns group

    // As an array: the QML tools know no array methods on a list of strings.
    selected: Array.from(group.highlighted).includes(objectName)
    onClicked: group.BtnEvent(objectName)
}

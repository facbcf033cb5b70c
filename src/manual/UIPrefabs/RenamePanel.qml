import QtQuick
import QtQuick.Layouts
import Vorn.App
import Vorn.Manual

DialogFrame {
    id: root

    required property RenamePanel panel

    title: panel.title
    // Clear of an on-screen keyboard.
    lift: 170

    TextBox {
        objectName: "InputName"
        Layout.fillWidth: true
        hintKey: "TEXT_RP_Content"
        text: root.panel.inputName
        onTextChanged: root.panel.Edit(text)
        onAccepted: root.panel.HeadBtnClick("OkBtn")
        onEnabledChanged: if (enabled) forceActiveFocus()
        Component.onCompleted: forceActiveFocus()
    }
    ProgramDialogButtons { dialog: root.panel }
}

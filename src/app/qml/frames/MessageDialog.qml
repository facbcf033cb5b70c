import QtQuick
import QtQuick.Layouts
import Vorn.App

// What the three confirm-and-cancel dialogs look like.
DialogFrame {
    id: root

    required property Dialog panel
    property alias picture: illustration.name

    title: panel.title
    modal: !panel.isToast
    lift: panel.isToast ? 160 : 0

    Picture {
        id: illustration

        Layout.fillWidth: true
        Layout.preferredHeight: 240
        visible: name !== ""
    }
    Paragraph {
        objectName: "content"
        Layout.fillWidth: true
        visible: text !== ""
        text: root.panel.content
        horizontalAlignment: Text.AlignHCenter
    }
    // In capitals, like every other button: some screens hand over their labels in title case.
    ButtonRow {
        visible: root.panel.showCancelBtn || !root.panel.isToast

        DialogButton {
            objectName: "cancelBtn"
            visible: root.panel.showCancelBtn
            text: root.panel.cancelText.toUpperCase()
            onClicked: root.panel.Cancel()
        }
        DialogButton {
            objectName: "confirmBtn"
            visible: !root.panel.isToast
            primary: true
            text: root.panel.confirmText.toUpperCase()
            onClicked: root.panel.Confirm()
        }
    }
}

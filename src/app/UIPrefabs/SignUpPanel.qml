import QtQuick
import QtQuick.Layouts
import Vorn.App

SetupFrame {
    id: root

    required property SignUpPanel panel

    page: panel
    titleKey: "TEXT_Account_SignUp"
    illustration: "robot-cheer.png"
    hasSetting: true

    controls: [
        FormField {
            objectName: "email"
            iconName: "mail"
            hintKey: "TEXT_Account_Email"
            onTextEdited: root.panel.email = text
        },
        FormField {
            objectName: "password"
            hintKey: "TEXT_Account_Password"
            echoMode: TextInput.Password
            onTextEdited: root.panel.password = text
        },
        FormField {
            objectName: "comPassword"
            hintKey: "TEXT_Account_PasswordAgain"
            echoMode: TextInput.Password
            onTextEdited: root.panel.comPassword = text
        },
        PushButton {
            objectName: "RegisterBtn"
            Layout.fillWidth: true
            primary: true
            key: "TEXT_Account_SignUp"
            onClicked: root.panel.BtnClick(objectName)
        }
    ]
}

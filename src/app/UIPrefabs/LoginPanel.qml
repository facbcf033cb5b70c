import QtQuick
import QtQuick.Layouts
import Vorn.App

SetupFrame {
    id: root

    required property LoginPanel panel

    page: panel
    titleKey: "TEXT_Account_Login"
    illustration: "robot-wave.png"
    hasBack: false
    hasSetting: true

    controls: [
        FormField {
            objectName: "email"
            iconName: "mail"
            hintKey: "TEXT_Account_Email"
            text: root.panel.email
            onTextEdited: root.panel.email = text
        },
        RowLayout {
            spacing: Theme.smallGap

            FormField {
                objectName: "password"
                hintKey: "TEXT_Account_Password"
                echoMode: root.panel.toggle.isOn ? TextInput.Password : TextInput.Normal
                text: root.panel.password
                onTextEdited: root.panel.password = text
            }
            IconButton {
                objectName: "toggle"
                iconName: root.panel.toggle.looksOn ? "visibility_off" : "visibility"
                onClicked: root.panel.toggle.Press()
            }
        },
        PushButton {
            objectName: "LoginBtn"
            Layout.fillWidth: true
            primary: true
            key: "TEXT_Account_Login"
            onClicked: root.panel.BtnClick(objectName)
        },
        PushButton {
            objectName: "SignUpBtn"
            Layout.fillWidth: true
            key: "TEXT_Account_SignUp"
            onClicked: root.panel.BtnClick(objectName)
        },
        PushButton {
            objectName: "ForgotPasswordBtn"
            Layout.fillWidth: true
            background.visible: false
            contentColor: Theme.active
            textSize: Theme.smallSize
            key: "TEXT_Account_Forgot"
            onClicked: root.panel.BtnClick(objectName)
        }
    ]
}

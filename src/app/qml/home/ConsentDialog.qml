import QtQuick
import QtQuick.Layouts
import Vorn.App

DialogFrame {
    id: root

    required property PermissionListPanel panel
    property alias markup: message.markup
    property alias quitText: quit.text
    property alias agreeText: agree.text

    cardWidth: 1040

    RowLayout {
        spacing: Theme.largeGap

        Picture { Layout.preferredWidth: 230; Layout.preferredHeight: 340; name: "robot-wave.png" }
        ClickLinkText {
            id: message

            objectName: "Content"
            Layout.fillWidth: true
            font.pixelSize: 32
            lineHeight: 1.2
            onLinkClicked: index => root.panel.OnClickLink(index)
        }
    }
    ButtonRow {
        DialogButton { id: quit; objectName: "QuitBtn"; onClicked: root.panel.OnQuitBtnClick() }
        DialogButton { id: agree; objectName: "AgreeBtn"; primary: true; onClicked: root.panel.OnAgreeBtnClick() }
    }
}

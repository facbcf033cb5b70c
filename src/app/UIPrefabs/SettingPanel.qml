pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vorn.App

PanelView {
    id: root

    required property SettingPanel panel

    ColumnLayout {
        id: menu

        width: 380
        height: Math.min(parent.height, 740)
        spacing: 16

        Repeater {
            model: [
                ["Device", "smart_toy"], ["AppSetting", "tune"], ["Language", "translate"],
                ["VoiceCommand", "record_voice_over"], ["HelpCenter", "help_outline"], ["Feedback", "rate_review"]
            ]

            ChoiceButton {
                required property var modelData

                objectName: "Menu" + modelData[0]
                Layout.fillWidth: true
                Layout.fillHeight: true
                group: root.panel.menu
                key: "TEXT_SP_Menu_" + modelData[0]
                iconName: modelData[1]
                alignment: Qt.AlignLeft
            }
        }
    }
    Card {
        anchors.fill: parent
        anchors.leftMargin: menu.width + Theme.gap

        Item {
            anchors.fill: parent
            anchors.margins: Theme.largeGap

            DevicePage { anchors.fill: parent; visible: root.panel.page === objectName; robot: root.panel.robot }
            LazyPage { shown: root.panel.page === "AppSettingPanel"; AppSettingPage { panel: root.panel } }
            LazyPage { shown: root.panel.page === "LanguagePanel"; LanguagePage { languages: root.panel.languages } }
            LazyPage { shown: root.panel.page === "VoiceCommandPanel"; VoiceCommandPanel { voice: root.panel.voice } }
            LazyPage { shown: root.panel.page === "HelpCenterPanel"; HelpCenterPage {} }
            LazyPage {
                shown: root.panel.page === "FeedbackPanel"

                FeedbackPanel { feedback: root.panel.feedback; region: root.panel.isChineseService ? "CN" : "EN" }
            }
        }
    }
}

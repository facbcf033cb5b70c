import QtQuick
import QtQuick.Layouts
import Vorn.App

ColumnLayout {
    id: root

    required property SettingPanel panel

    component LinkButton: PushButton {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
    }

    objectName: "AppSettingPanel"
    spacing: Theme.smallGap

    SettingRow {
        iconName: "touch_app"
        key: "TEXT_SP_ASP_SE"

        OnOffSwitch { objectName: "volumeEffectBtn"; model: root.panel.soundEffects }
    }
    SettingRow {
        iconName: "music_note"
        key: "TEXT_SP_ASP_M"

        OnOffSwitch { objectName: "bgVolumeMusicBtn"; model: root.panel.music }
    }
    SettingRow {
        iconName: "info"
        key: "TEXT_SP_DP_Version"

        Caption { objectName: "appVersion"; text: root.panel.appVersion }
    }
    RowLayout {
        Layout.topMargin: Theme.gap
        spacing: Theme.smallGap

        LinkButton { objectName: "WebsiteBtn"; iconName: "public"; key: "TEXT_SP_Website"; onClicked: root.panel.OnClickLink(SettingPanel.Website) }
        LinkButton { objectName: "CommunityBtn"; iconName: "groups"; key: "TEXT_SP_Community"; onClicked: root.panel.OnClickLink(SettingPanel.Community) }
        LinkButton { objectName: "TiktokBtn"; iconName: "smart_display"; key: "TEXT_SP_Tiktok"; onClicked: root.panel.OnClickLink(SettingPanel.ShortVideo) }
    }
    RowLayout {
        spacing: Theme.smallGap

        LinkButton { objectName: "privatyBtn"; iconName: "shield"; key: "TEXT_SP_DP_Privacy"; onClicked: root.panel.OnClickLink(SettingPanel.PrivacyPolicy) }
        LinkButton { objectName: "userBtn"; iconName: "description"; key: "TEXT_SP_DP_User"; onClicked: root.panel.OnClickLink(SettingPanel.UserAgreement) }
    }
    Item { Layout.fillHeight: true }
    Caption {
        objectName: "ICP"
        Layout.alignment: Qt.AlignHCenter
        visible: root.panel.isChineseService
        key: "TEXT_SP_ICP"
        color: Theme.mutedText
        font.pixelSize: Theme.smallSize
    }
}

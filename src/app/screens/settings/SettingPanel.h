/*
 * Offers the settings screen to QML: the page property names the page on show, and constant
 * pointers lead to the button groups, the switches and the pages with logic of their own. The
 * panel is the QObject parent of all these parts, so they are deleted with it.
 */
#pragma once

#include "app/screens/settings/FeedbackPage.h"
#include "app/screens/settings/RobotPage.h"
#include "app/screens/settings/VoiceCommandPage.h"
#include "app/ui/BasePanel.h"
#include "app/ui/On_Off_Btn.h"
#include "app/ui/Radio_Btns.h"

namespace vorn {

/// The settings screen: a menu and six pages.
class SettingPanel : public vorn::BasePanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the panel manager")
    Q_PROPERTY(vorn::Radio_Btns* menu MEMBER m_menu_radioBtns CONSTANT)
    Q_PROPERTY(vorn::RobotPage* robot MEMBER m_robot CONSTANT)
    Q_PROPERTY(vorn::On_Off_Btn* soundEffects MEMBER m_volumeEffect_On_OffBtn CONSTANT)
    Q_PROPERTY(vorn::On_Off_Btn* music MEMBER m_bgVolumeMusic_On_OffBtn CONSTANT)
    Q_PROPERTY(vorn::Radio_Btns* languages MEMBER m_language_btns CONSTANT)
    Q_PROPERTY(vorn::VoiceCommandPage* voice MEMBER m_voice CONSTANT)
    Q_PROPERTY(vorn::FeedbackPage* feedback MEMBER m_feedback CONSTANT)
    Q_PROPERTY(QString appVersion READ AppVersion CONSTANT)
    Q_PROPERTY(bool isChineseService READ IsChineseService CONSTANT)
    VORN_PROPERTY(QString, page, Page, "DevicePanel")

public:
    // OnClickLink uses these values as positions in its list of addresses, from PrivacyPolicy at 0
    // to ShortVideo at 4. A new value needs its place in that list too.
    enum Link { PrivacyPolicy, UserAgreement, Website, Community, ShortVideo };
    Q_ENUM(Link)

    using BasePanel::BasePanel;

    void OnEnter() override;
    void OnResume() override;

    Q_INVOKABLE void OnClickLink(int index);

protected:
    void Start() override;

private:
    static QString AppVersion();
    static bool IsChineseService();

    // Runs on entering, on resuming and after a click on a language.
    void SetUpNavBar();
    void BtnClick(const QString& name);
    void VolumeEffectEvent(bool isOn);
    void BgVolumeMusicEvent(bool isOn);
    void LanguageBtnClick(const QString& name);

    // These pointers are set once and never replaced, which the CONSTANT properties above rely on.
    Radio_Btns* m_menu_radioBtns = new Radio_Btns(this);
    RobotPage* m_robot = new RobotPage(this);
    On_Off_Btn* m_volumeEffect_On_OffBtn = new On_Off_Btn(this);
    On_Off_Btn* m_bgVolumeMusic_On_OffBtn = new On_Off_Btn(this);
    Radio_Btns* m_language_btns = new Radio_Btns(this);
    VoiceCommandPage* m_voice = new VoiceCommandPage(this);
    FeedbackPage* m_feedback = new FeedbackPage(this);
};

} // namespace vorn

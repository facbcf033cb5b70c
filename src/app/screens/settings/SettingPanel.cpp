/*
 * Connects the settings screen's buttons to the managers that carry out their effects. Start gives
 * each button group its callback; a click then lands in a handler here, which applies the choice
 * and plays the click sound. OnEnter and OnResume refresh what may have changed while the screen
 * was hidden or covered.
 */
#include "app/screens/settings/SettingPanel.h"

#include "app/App.h"
#include "app/GameManager.h"
#include "app/PersistentManager.h"
#include "app/ui/OpenLink.h"
#include "app/ui/TipManager.h"
#include "app/ui/UIManager.h"
#include "engine/EnumName.h"
#include "i18n/FontManager.h"
#include "i18n/LanguageDataManager.h"
#include "link/BLEController.h"

namespace vorn {
namespace {

// From a menu button's name to the value of the page property. A name without an entry leaves the
// current page showing.
const std::map<QString, QString> PagesByMenuEntry{
    {"MenuDevice", "DevicePanel"},         {"MenuAppSetting", "AppSettingPanel"},
    {"MenuLanguage", "LanguagePanel"},     {"MenuVoiceCommand", "VoiceCommandPanel"},
    {"MenuHelpCenter", "HelpCenterPanel"}, {"MenuFeedback", "FeedbackPanel"},
};

struct LanguageChoice {
    void (FontManager::*setFont)();
    const char* logLine;
};

const std::map<LanguageTypeEnum, LanguageChoice> LanguageChoices{
    {LanguageTypeEnum::English, {&FontManager::SetENFont, "英语"}},
    {LanguageTypeEnum::Simplified_Chinese, {&FontManager::SetCNFont, "汉语"}},
    {LanguageTypeEnum::Traditional_Chinese, {&FontManager::SetCNFont, "繁体中文"}},
    {LanguageTypeEnum::Japanese, {&FontManager::SetCNFont, "日语"}},
    {LanguageTypeEnum::Korean, {&FontManager::SetCNFont, "韩语"}},
    {LanguageTypeEnum::German, {&FontManager::SetCNFont, "德语"}},
    {LanguageTypeEnum::Spanish, {&FontManager::SetENFont, "西班牙语"}},
    {LanguageTypeEnum::French, {&FontManager::SetENFont, "法语"}},
    {LanguageTypeEnum::Italian, {&FontManager::SetENFont, "意大利语"}},
};

} // namespace

void SettingPanel::OnEnter()
{
    BasePanel::OnEnter();
    SetUpNavBar();
    m_robot->ShowConnection(BLEController::Instance().IsConnected());
    m_robot->ShowRobotVolume();
    // The panel is kept between visits, so the switches are set from the stored settings on each
    // entry, not just in Start.
    const AppSetting& setting = PersistentManager::Instance().AppSetting;
    m_volumeEffect_On_OffBtn->SetState(setting.PlayClickAudio);
    m_bgVolumeMusic_On_OffBtn->SetState(setting.isBgm);
}

void SettingPanel::OnResume()
{
    BasePanel::OnResume();
    SetUpNavBar();
    m_robot->ShowConnection(BLEController::Instance().IsConnected());
}

void SettingPanel::OnClickLink(int index)
{
    const RegionConfig& region = AppConfig::Instance().Region();
    // The order must match the Link enum, whose values are positions in this list: Website is 2,
    // so index 2 opens region.Website. Other indices are ignored.
    const QStringList pages{region.PrivacyPolicy, region.UserAgreement, region.Website, region.Community,
                            region.ShortVideo};
    if (index >= 0 && index < pages.size())
        OpenLink(pages[index]);
}

void SettingPanel::Start()
{
    const AppSetting& setting = PersistentManager::Instance().AppSetting;
    m_language_btns->Init(std::bind_front(&SettingPanel::LanguageBtnClick, this));
    // This entry and the page property's default, DevicePanel, belong together: PagesByMenuEntry
    // maps one to the other.
    m_menu_radioBtns->Init(std::bind_front(&SettingPanel::BtnClick, this), "MenuDevice");
    m_volumeEffect_On_OffBtn->Init(setting.PlayClickAudio, std::bind_front(&SettingPanel::VolumeEffectEvent, this));
    m_bgVolumeMusic_On_OffBtn->Init(setting.isBgm, std::bind_front(&SettingPanel::BgVolumeMusicEvent, this));
}

QString SettingPanel::AppVersion()
{
    return AppConfig::AppVersion();
}

bool SettingPanel::IsChineseService()
{
    return AppConfig::Instance().IsChineseService();
}

void SettingPanel::SetUpNavBar()
{
    TipManager::Instance().NavBar().InitNavBarEvent({.title = "TEXT_SP_Title"});
}

void SettingPanel::BtnClick(const QString& name)
{
    if (const auto page = PagesByMenuEntry.find(name); page != PagesByMenuEntry.end())
        SetPage(page->second);
    // The buttons go by the names of the enum's values, which LanguageBtnClick turns back into a
    // value. A button with another name could be neither marked here nor applied there.
    if (name == "MenuLanguage")
        m_language_btns->ChooseBtnNoEvent(EnumName(LanguageDataManager::Instance().GetCurrentLanguageType()));
    GameManager::PlayClickAudio();
}

void SettingPanel::VolumeEffectEvent(bool isOn)
{
    // The new setting is handed over before the click is asked for, so this very click already
    // comes under it.
    GameManager::ChangeClickASAndSave(isOn);
    GameManager::PlayClickAudio();
}

void SettingPanel::BgVolumeMusicEvent(bool isOn)
{
    GameManager::PlayAndStopBgm(isOn);
    GameManager::PlayClickAudio();
}

void SettingPanel::LanguageBtnClick(const QString& name)
{
    Log::Info(name);
    // All has no entry in LanguageChoices, so a name that can't be converted changes neither
    // language nor font.
    const auto language = ExtensionClass::ToEnum<LanguageTypeEnum>(name).value_or(LanguageTypeEnum::All);
    if (const auto choice = LanguageChoices.find(language); choice != LanguageChoices.end()) {
        Log::Info(choice->second.logLine);
        // Language and font are both in place before the screens are told to update; otherwise
        // they would refresh with the old ones.
        LanguageDataManager::Instance().SetLanguageType(language);
        std::invoke(choice->second.setFont, FontManager::Instance());
        UIManager::Instance().UpdataLanguage();
    }
    // The bar gets its title as a text key, so it is set up again once the language has changed.
    // This step and the click also happen when no language matched.
    SetUpNavBar();
    GameManager::PlayClickAudio();
}

} // namespace vorn

/*
 * Builds the app-wide objects in member order, then applies the stored language and keeps later
 * choices in the settings.
 */
#include "app/MainScene.h"

#include "app/App.h"
#include "engine/EnumName.h"

namespace vorn {
namespace {

LanguageTable ContactTexts()
{
    const auto& contacts = AppConfig::Instance().Contacts;
    return {contacts.begin(), contacts.end()};
}

} // namespace

MainScene::MainScene()
    : m_settings(App::System().DataDirectory(), App::System().Language()),
      m_programs(App::System().DataDirectory()),
      m_languages(ContactTexts()),
      m_link(*App::Devices().bluetooth),
      m_uploader(m_link),
      m_actionPlayer(std::bind_front(&FileDicConfig::GetFilePath, &m_programs))
{
    m_languageStore = m_languages.LanguageChosen.Subscribe([this](LanguageTypeEnum language) {
        m_settings.AppSetting.m_languageTypeEnum = language;
        m_settings.SaveAppSetting();
    });
    Log::Info(EnumName(m_settings.AppSetting.m_languageTypeEnum));
    m_languages.SetLanguageType(m_settings.AppSetting.m_languageTypeEnum);
    // Built here and not in the initialiser list, so that the stored language is set before the
    // font manager is made.
    m_fonts.emplace();
}

} // namespace vorn

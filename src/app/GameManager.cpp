/*
 * Plays the click sound and the background music, and loads the registered scenes once the policy
 * is agreed to. The static methods reach the players through Instance, so a GameManager must exist
 * before they play. Both sound switches store their new state in the app settings and save it.
 */
#include "app/GameManager.h"

#include "app/App.h"
#include "app/PersistentManager.h"
#include "link/BLEController.h"

namespace vorn {

GameManager::GameManager()
    : AllBtnClickAudioPlayer(App::Devices().makeAudioPlayer(QUrl("qrc:/assets/sounds/click.wav"), Repeat::Once)),
      BgmAudioPlayer(App::Devices().makeAudioPlayer(QUrl("qrc:/assets/sounds/music.ogg"), Repeat::Forever))
{
    App::System().KeepScreenAwake();
    Log::Info(App::System().DataDirectory());
}

GameManager::~GameManager()
{
    BLEController::Instance().Close();
}

void GameManager::PlayClickAudio()
{
    if (PersistentManager::Instance().AppSetting.PlayClickAudio)
        Instance().AllBtnClickAudioPlayer->Play();
}

void GameManager::PlayAndStopBgm(bool isPlay)
{
    PersistentManager& settings = PersistentManager::Instance();
    settings.AppSetting.isBgm = isPlay;
    if (isPlay)
        Instance().BgmAudioPlayer->Play();
    else
        Instance().BgmAudioPlayer->Stop();
    settings.SaveAppSetting();
}

void GameManager::ChangeClickASAndSave(bool isPlay)
{
    Log::Info(isPlay ? "音效状态True" : "音效状态False");
    PersistentManager& settings = PersistentManager::Instance();
    settings.AppSetting.PlayClickAudio = isPlay;
    settings.SaveAppSetting();
}

void GameManager::Start()
{
    StartRoutine(LoadScene());
    PlayAndStopBgm(PersistentManager::Instance().AppSetting.isBgm);
}

Routine GameManager::LoadScene()
{
    co_await Frames(4);
    co_await Until([] { return PersistentManager::Instance().AppSetting.AgreePolicy; });
    // The map is sorted by Scene, so ManualModelScene loads before VisualJointTip whatever the
    // order of registration. The pause after each one spreads the loading over several frames.
    for (const auto& entry : m_scenes) {
        entry.second(this);
        co_await NextFrame();
    }
}

} // namespace vorn

#include "actions/sounds/PlayAudioPanel.h"

#include "actions/sounds/RobotSounds.h"
#include "app/ui/TipManager.h"
#include "app/ui/UIManager.h"
#include "engine/Log.h"
#include "i18n/LanguageDataManager.h"

namespace vorn {

void PlayAudioPanel::Init(AudioTipItem::KeyHandler callBack, const QString& currentKey)
{
    Log::Error("currentAudio : " + currentKey);
    m_callBack = std::move(callBack);
    const QString name = currentKey.contains('/') ? currentKey.mid(3) : "000";
    m_currentAudio = name == "000" ? QString() : "11/" + name;
}

void PlayAudioPanel::OnEnter()
{
    BasePanel::OnEnter();
    TipManager::Instance().NavBar().InitNavBarEvent(
        {.title = "TEXT_PA_TITLE", .back = [] { UIManager::Instance().CloseAndResumePanel(); }});
    for (const QString& key : RobotSounds::BackgroundAudios()) {
        const QString name = key.isEmpty() ? LanguageDataManager::GetUIValue("TEXT_PA_Unuse") : key.section('/', 1);
        m_sounds->Append(new AudioTipItem(key, name, std::bind_front(&PlayAudioPanel::Choose, this)));
    }
    MarkCurrent();
}

void PlayAudioPanel::OnExit()
{
    BasePanel::OnExit();
    m_sounds->Clear();
}

void PlayAudioPanel::Choose(const QString& key)
{
    m_currentAudio = key;
    MarkCurrent();
    if (m_callBack)
        m_callBack(key);
}

void PlayAudioPanel::MarkCurrent()
{
    for (AudioTipItem* row : m_sounds->Rows<AudioTipItem>())
        row->MarkIf(m_currentAudio);
}

} // namespace vorn

/*
 * Lists the background sounds afresh at each entry and reports every choice at once. Init has to
 * run first, since OnEnter marks the key that it stored.
 */
#include "actions/sounds/PlayAudioPanel.h"

#include "actions/sounds/RobotSounds.h"
#include "app/ui/TipManager.h"
#include "app/ui/UIManager.h"
#include "engine/Log.h"
#include "i18n/LanguageDataManager.h"

namespace vorn {

void PlayAudioPanel::Init(AudioTipItem::KeyHandler onChoose, const QString& currentKey)
{
    Log::Error("currentAudio : " + currentKey);
    callBack = std::move(onChoose);
    // Cuts off two folder digits and the slash: "11/020-2" gives "020-2" and becomes "11/020-2"
    // again. "12/000" and a key without a slash both end up as the empty key.
    const QString name = currentKey.contains('/') ? currentKey.mid(3) : "000";
    currentAudio = name == "000" ? QString() : "11/" + name;
}

void PlayAudioPanel::OnEnter()
{
    BasePanel::OnEnter();
    TipManager::Instance().NavBar().InitNavBarEvent(
        {.title = "TEXT_PA_TITLE", .back = [] { UIManager::Instance().CloseAndResumePanel(); }});
    for (const QString& key : RobotSounds::BackgroundAudios()) {
        const QString name = key.isEmpty() ? LanguageDataManager::GetUIValue("TEXT_PA_Unuse") : key.section('/', 1);
        _toggles->Append(new AudioTipItem(key, name, std::bind_front(&PlayAudioPanel::Choose, this)));
    }
    MarkCurrent();
}

void PlayAudioPanel::OnExit()
{
    BasePanel::OnExit();
    // OnEnter only appends, so rows left here would appear twice at the next showing.
    _toggles->Clear();
}

void PlayAudioPanel::Choose(const QString& key)
{
    currentAudio = key;
    MarkCurrent();
    if (callBack)
        callBack(key);
}

void PlayAudioPanel::MarkCurrent()
{
    for (AudioTipItem* row : _toggles->Rows<AudioTipItem>())
        row->MarkIf(currentAudio);
}

} // namespace vorn

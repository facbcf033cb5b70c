/*
 * Fills one list with the open voice lines and another with those that missions unlock, using the
 * saved grades to decide which rows are locked. With a handler the panel is a picker that marks
 * the current sound and reports a change; without one it only plays sounds and leaves out the
 * silent row.
 */
#include "actions/sounds/AudioTipPanel.h"

#include "actions/sounds/RobotSounds.h"
#include "app/PersistentManager.h"
#include "app/ui/TipManager.h"
#include "app/ui/UIManager.h"
#include "i18n/LanguageDataManager.h"

#include <set>

namespace vorn {
namespace {

// Merges the keys of both saves. The set absorbs duplicates, and a grade without keys adds
// nothing.
std::set<QString> UnlockedKeys()
{
    const GameSaveData& save = PersistentManager::Instance().GameSaveData;
    std::set<QString> keys;
    for (const auto* grades : {&save.ManualGameSave, &save.BlockGameSave}) {
        for (const OneGradeModel& grade : *grades) {
            if (grade.AudioKeyNames)
                keys.insert(grade.AudioKeyNames->begin(), grade.AudioKeyNames->end());
        }
    }
    return keys;
}

} // namespace

void AudioTipPanel::Open(AudioTipItem::KeyHandler chooseAudioEvent, const QString& currentKey)
{
    ChooseAudioEvent = std::move(chooseAudioEvent);
    AudioTipItem::KeyHandler choose;
    if (ChooseAudioEvent)
        choose = std::bind_front(&AudioTipPanel::ChooseAudio, this);
    const auto makeRow = [&](const QString& key) {
        const QString name = LanguageDataManager::GetCurrentLanguageDicVal(key);
        // Only in listening mode does an empty name become "000"; a picker's row keeps it empty.
        return new AudioTipItem(key, name.isEmpty() && !choose ? "000" : name, choose);
    };

    for (const QString& key : RobotSounds::NormalAudios()) {
        if (choose || key != RobotSounds::NoVoiceLine)
            _normalAudioTipItems->Append(makeRow(key));
    }
    // Only keys on the reward list raise the count; a saved key outside it has no effect.
    const std::set<QString> unlocked = UnlockedKeys();
    for (const QString& key : RobotSounds::NeedUnLockAudios()) {
        AudioTipItem* row = makeRow(key);
        if (unlocked.contains(key))
            SetUnlockedCount(UnlockedCount() + 1);
        else
            row->SetLock();
        _needUnlockAudioTipItems->Append(row);
    }
    if (choose)
        MarkChosen(currentKey);

    TipManager& tips = TipManager::Instance();
    tips.NavBar().InitNavBarEvent({.title = "TEXT_PA_TITLE", .back = [this] { Close(); }});
    tips.AddDisConnectDestory(this);
    // The next screen would take the bar over, and with it the only way out of the picker.
    connect(UIManager::Instance().GetTopPanel(), &View::activeChanged, this, &Overlay::Destroy);
}

void AudioTipPanel::Close()
{
    // The bar's back action still leads here. The resumed panel can claim the bar again, as
    // RecordingScreen::OnResume does.
    UIManager::Instance().GetTopPanel()->OnResume();
    TipManager::Instance().RemoveDisConnectDestory(this);
    Overlay::Close();
}

void AudioTipPanel::ChooseAudio(const QString& key)
{
    // The caller's work changes only with the sound.
    const bool isAnother = !RobotSounds::IsSameSound(key, m_chosenKey);
    // Must follow the comparison above, because it overwrites `m_chosenKey`. A change from the
    // empty key to "12/000" moves no mark and isn't reported.
    MarkChosen(key);
    if (isAnother)
        ChooseAudioEvent(key);
}

void AudioTipPanel::MarkChosen(const QString& key)
{
    m_chosenKey = key;
    // The list has no row with an empty key, so silence is marked on the "12/000" row.
    const QString shown = RobotSounds::IsSilence(key) ? RobotSounds::NoVoiceLine : key;
    for (AudioTipItem* row :
         _normalAudioTipItems->Rows<AudioTipItem>() + _needUnlockAudioTipItems->Rows<AudioTipItem>())
        row->MarkIf(shown);
}

} // namespace vorn

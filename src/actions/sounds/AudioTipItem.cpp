#include "actions/sounds/AudioTipItem.h"

#include "actions/sounds/RobotSounds.h"
#include "app/ui/TipManager.h"

namespace vorn {

AudioTipItem::AudioTipItem(QString key, QString name, KeyHandler choose)
    : _audioKeyName(std::move(key)), m_name(std::move(name)), _chooseAudioEvent(std::move(choose))
{
}

bool AudioTipItem::IsSilence() const
{
    return RobotSounds::IsSilence(_audioKeyName);
}

void AudioTipItem::PlayBtnEvent() const
{
    if (Locked())
        Toast("TEXT_PA_Unlock");
    else
        RobotSounds::Play(_audioKeyName);
}

void AudioTipItem::UseBtnEvent() const
{
    if (CanBeChosen())
        _chooseAudioEvent(_audioKeyName);
}

} // namespace vorn

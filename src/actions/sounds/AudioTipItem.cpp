/*
 * Turns a sound row's two buttons into playback and a call of the picker's handler, both subject
 * to the row's lock.
 */
#include "actions/sounds/AudioTipItem.h"

#include "actions/sounds/RobotSounds.h"
#include "app/ui/TipManager.h"

namespace vorn {

AudioTipItem::AudioTipItem(QString key, QString name, KeyHandler choose)
    : m_key(std::move(key)), _name(std::move(name)), m_choose(std::move(choose))
{
}

bool AudioTipItem::IsSilence() const
{
    return RobotSounds::IsSilence(m_key);
}

void AudioTipItem::PlayBtnEvent() const
{
    // A locked sound can't be heard either; pressing play only shows the hint.
    if (Locked())
        Toast("TEXT_PA_Unlock");
    else
        RobotSounds::Play(m_key);
}

void AudioTipItem::UseBtnEvent() const
{
    if (CanBeChosen())
        m_choose(m_key);
}

} // namespace vorn

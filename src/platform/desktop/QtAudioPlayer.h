#pragma once

#include "platform/AudioPlayer.h"

#include <QObject>
#include <QUrl>

#include <memory>

class QSoundEffect;

namespace vorn {

class MediaPlayer;

/// Qt Multimedia is slow to start, so nothing of it is touched before the first `Play`.
class QtAudioPlayer : public AudioPlayer {
public:
    QtAudioPlayer(QUrl clip, Repeat repeat);
    ~QtAudioPlayer() override;

    void Play() override;
    void Stop() override;

private:
    void PlayEffect();
    void PlayDecoded();

    QUrl m_clip;
    Repeat m_repeat;
    /// Plays a WAV clip from memory, without the delay of a decoder.
    std::unique_ptr<QSoundEffect> m_effect;
    std::unique_ptr<MediaPlayer> m_player;
    QObject m_context;
};

} // namespace vorn

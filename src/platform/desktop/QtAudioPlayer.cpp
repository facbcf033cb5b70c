/*
 * Plays one clip, once or forever, in one of two ways chosen by its path. A path that ends in .wav
 * goes to a sound effect that is made once and kept, and anything else to a media player. The
 * effect repeats by its own loop count, while the media player is replaced through a queued `Play`
 * at the end of each pass.
 */
#include "platform/desktop/QtAudioPlayer.h"

#include "engine/Log.h"
#include "platform/desktop/MediaPlayer.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QSoundEffect>

namespace vorn {

QtAudioPlayer::QtAudioPlayer(QUrl clip, Repeat repeat) : m_clip(std::move(clip)), m_repeat(repeat) {}

QtAudioPlayer::~QtAudioPlayer() = default;

void QtAudioPlayer::Play()
{
    // Without an output device the call does nothing, and doesn't stop an earlier pass either.
    if (QMediaDevices::audioOutputs().isEmpty())
        return;
    Stop();
    if (m_clip.path().endsWith(".wav"))
        PlayEffect();
    else
        PlayDecoded();
}

void QtAudioPlayer::Stop()
{
    if (m_effect)
        m_effect->stop();
    m_player.reset();
}

void QtAudioPlayer::PlayEffect()
{
    if (!m_effect) {
        m_effect = std::make_unique<QSoundEffect>();
        m_effect->setLoopCount(m_repeat == Repeat::Forever ? QSoundEffect::Infinite : 1);
        m_effect->setSource(m_clip);
    }
    m_effect->play();
}

// Each pass has a new player: on a busy machine, one that Qt 6.4 has rewound may stay silent for good.
void QtAudioPlayer::PlayDecoded()
{
    m_player = std::make_unique<MediaPlayer>();
    QObject::connect(m_player.get(), &QMediaPlayer::errorOccurred, [this](QMediaPlayer::Error, const QString& text) {
        Log::Warning(QString("Can't play %1: %2").arg(m_clip.toString(), text));
    });
    const auto repeatAtEnd = [this] {
        // Checked when the queued call runs: by then `Stop` may have removed the player, or `Play`
        // may have put a new one in its place.
        if (m_repeat == Repeat::Forever && m_player && m_player->mediaStatus() == QMediaPlayer::EndOfMedia)
            Play();
    };
    // Queued because `Play` destroys the player that sends this signal, which mustn't happen while
    // it is still sending.
    QObject::connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, &m_context, repeatAtEnd, Qt::QueuedConnection);
    m_player->setAudioOutput(new QAudioOutput(m_player.get()));
    m_player->Load(m_clip);
    m_player->play();
}

} // namespace vorn

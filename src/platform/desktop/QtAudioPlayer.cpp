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
    if (QMediaDevices::audioOutputs().isEmpty())
        return;
    if (m_effect || m_player)
        Stop();
    else
        Load();

    if (m_effect)
        m_effect->play();
    else
        m_player->play();
}

void QtAudioPlayer::Stop()
{
    if (m_effect)
        m_effect->stop();
    if (m_player)
        m_player->stop();
}

void QtAudioPlayer::Load()
{
    if (m_clip.path().endsWith(".wav")) {
        m_effect = std::make_unique<QSoundEffect>();
        m_effect->setLoopCount(m_repeat == Repeat::Forever ? QSoundEffect::Infinite : 1);
        m_effect->setSource(m_clip);
        return;
    }

    m_player = std::make_unique<MediaPlayer>();
    QObject::connect(m_player.get(), &QMediaPlayer::errorOccurred, [this](QMediaPlayer::Error, const QString& text) {
        Log::Warning(QString("Can't play %1: %2").arg(m_clip.toString(), text));
    });
    m_player->setAudioOutput(new QAudioOutput(m_player.get()));
    m_player->setLoops(m_repeat == Repeat::Forever ? QMediaPlayer::Infinite : QMediaPlayer::Once);
    m_player->Load(m_clip);
}

} // namespace vorn

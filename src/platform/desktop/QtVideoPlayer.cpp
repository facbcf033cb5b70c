#include "platform/desktop/QtVideoPlayer.h"

#include "engine/Log.h"
#include "platform/desktop/Later.h"
#include "platform/desktop/MediaPlayer.h"
#include "platform/desktop/QtHttpClient.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QDir>
#include <QMediaDevices>
#include <QMediaTimeRange>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

namespace vorn {
namespace {

constexpr std::chrono::milliseconds LongestSettling{1000};
constexpr std::chrono::milliseconds SettlingAfterFrame{20};

double ToSeconds(qint64 milliseconds)
{
    return static_cast<double>(milliseconds) / 1000;
}

/// Empty for what is not ours to open: the decoder knows many more schemes, cameras among them.
QUrl SourceAt(const QString& location)
{
    if (QDir::isAbsolutePath(location))
        return QUrl::fromLocalFile(location);
    const QUrl url(location);
    return IsWebAddress(url) || url.scheme() == "qrc" ? url : QUrl();
}

} // namespace

/// One opened video. Each has a player of its own, so that no late event of an earlier one is taken for its own.
struct QtVideoPlayer::Media {
    /// The player draws here, and the frames are passed on to the output. Once a player has drawn into a VideoOutput's
    /// own sink, Qt rebuilds that sink as the item leaves its window and drops it in a state that GStreamer reports.
    QVideoSink frames;
    MediaPlayer player;
    bool isReady = false;
    bool hasFailed = false;
    bool playsWhenReady = true;
    /// Where the stream was last started from, in milliseconds.
    qint64 streamStart = 0;
    /// Runs from a pause or a seek until its picture has come. A seek in that time would block the main loop, which
    /// the picture has to pass, so it is held back; a later one replaces it.
    QTimer settling;
    std::optional<qint64> pendingSeek;
    std::unique_ptr<QObject> context = std::make_unique<QObject>();
};

QtVideoPlayer::QtVideoPlayer() = default;

QtVideoPlayer::~QtVideoPlayer()
{
    Close();
}

void QtVideoPlayer::SetOutput(QObject* sink)
{
    m_output = qobject_cast<QVideoSink*>(sink);
    if (m_output && m_media)
        m_output->setVideoFrame(m_media->frames.videoFrame());
}

void QtVideoPlayer::Open(const QString& location)
{
    Close();
    if (m_output)
        m_output->setVideoFrame({});
    m_media = std::make_unique<Media>();
    MediaPlayer* player = &m_media->player;
    QObject* context = m_media->context.get();

    const QUrl source = SourceAt(location);
    if (source.isEmpty())
        return Fail(VideoError::LoadFailed, "not a web address or an absolute path");

    m_media->settling.setSingleShot(true);
    m_media->settling.callOnTimeout(context, [this] { StartPendingSeek(); });
    QObject::connect(player, &QMediaPlayer::mediaStatusChanged, context, [this] { OnStatusChanged(); });
    QObject::connect(player, &QMediaPlayer::errorOccurred, context,
                     [this](QMediaPlayer::Error error, const QString& reason) {
                         const bool isDecoding = m_media->isReady && error != QMediaPlayer::NetworkError;
                         Fail(isDecoding ? VideoError::DecodeFailed : VideoError::LoadFailed, reason);
                     });

    // An output without a device would hold up the picture as well.
    if (!QMediaDevices::audioOutputs().isEmpty())
        player->setAudioOutput(new QAudioOutput(player));
    player->setVideoSink(&m_media->frames);
    QObject::connect(&m_media->frames, &QVideoSink::videoFrameChanged, context,
                     [this](const QVideoFrame& frame) { OnFrame(frame); });
    player->Load(source);
}

// Until the video is ready the player stays stopped, as only then can it be dropped without a wait for the service.
void QtVideoPlayer::Play()
{
    if (!m_media)
        return;
    m_media->playsWhenReady = true;
    if (m_media->isReady)
        m_media->player.play();
}

void QtVideoPlayer::Pause()
{
    if (!m_media)
        return;
    m_media->playsWhenReady = false;
    if (m_media->isReady && m_media->player.playbackState() != QMediaPlayer::PausedState) {
        m_media->settling.start(LongestSettling);
        m_media->player.pause();
    }
}

void QtVideoPlayer::Seek(double seconds)
{
    if (Duration() <= 0)
        return;
    m_media->pendingSeek = qRound64(std::clamp(seconds, 0.0, Duration()) * 1000);
    if (!m_media->settling.isActive())
        StartPendingSeek();
}

bool QtVideoPlayer::IsPlaying() const
{
    if (!m_media || m_media->hasFailed)
        return false;
    return m_media->isReady ? m_media->player.playbackState() == QMediaPlayer::PlayingState : m_media->playsWhenReady;
}

double QtVideoPlayer::CurrentTime() const
{
    if (!m_media || !m_media->isReady)
        return 0;
    return ToSeconds(m_media->pendingSeek.value_or(m_media->player.position()));
}

double QtVideoPlayer::Duration() const
{
    return m_media && m_media->isReady ? ToSeconds(std::max<qint64>(m_media->player.duration(), 0)) : 0;
}

TimeRange QtVideoPlayer::SeekableRange() const
{
    return {0, Duration()};
}

std::vector<TimeRange> QtVideoPlayer::BufferedRanges() const
{
    if (Duration() <= 0)
        return {};
    if (!IsWebAddress(m_media->player.source()))
        return {{0, Duration()}};

    std::vector<TimeRange> ranges;
    for (const auto& interval : m_media->player.bufferedTimeRange().intervals())
        ranges.push_back({ToSeconds(interval.start()), ToSeconds(interval.end() - interval.start())});
    // Where the backend doesn't tell, only what has been played is known to have arrived.
    if (ranges.empty()) {
        const qint64 played = std::max<qint64>(m_media->player.position() - m_media->streamStart, 0);
        ranges.push_back({ToSeconds(m_media->streamStart), ToSeconds(played)});
    }
    return ranges;
}

void QtVideoPlayer::OnStatusChanged()
{
    const QMediaPlayer::MediaStatus status = m_media->player.mediaStatus();
    if (status == QMediaPlayer::EndOfMedia)
        Later(*m_media->context, [this] { Finished.Raise(); });
    if (status != QMediaPlayer::LoadedMedia)
        return;
    Later(*m_media->context, [this] {
        if (m_media->hasFailed || std::exchange(m_media->isReady, true))
            return;
        if (m_media->playsWhenReady)
            Play();
        else
            Pause();
        MetadataReady.Raise();
    });
}

void QtVideoPlayer::OnFrame(const QVideoFrame& frame)
{
    if (m_output)
        m_output->setVideoFrame(frame);
    if (m_media->settling.remainingTimeAsDuration() > SettlingAfterFrame)
        m_media->settling.start(SettlingAfterFrame);
}

void QtVideoPlayer::StartPendingSeek()
{
    const std::optional<qint64> target = std::exchange(m_media->pendingSeek, std::nullopt);
    if (!target)
        return;
    m_media->streamStart = *target;
    m_media->settling.start(LongestSettling);
    m_media->player.setPosition(*target);
}

// Stopping a video while it plays, or before the picture of its pause or seek has come, would hold the main loop for
// 0.3 s: the sink waits that long for the loop to take that picture, while the loop waits for the stop. So such a
// player is paused, and goes once that picture has come.
void QtVideoPlayer::Close()
{
    std::unique_ptr<Media> media = std::move(m_media);
    if (!media || (media->player.playbackState() != QMediaPlayer::PlayingState && !media->settling.isActive()))
        return;
    media->context.reset();
    media->player.pause();
    auto* holder = new QObject(QCoreApplication::instance());
    QObject::connect(&media->frames, &QVideoSink::videoFrameChanged, holder, &QObject::deleteLater);
    QTimer::singleShot(LongestSettling, holder, &QObject::deleteLater);
    QObject::connect(holder, &QObject::destroyed, [paused = media.release()] { delete paused; });
}

void QtVideoPlayer::Fail(VideoError error, const QString& reason)
{
    // One fault comes back from several stages of the decoder.
    if (std::exchange(m_media->hasFailed, true))
        return;
    Log::Warning("Can't play the video: " + reason);
    Later(*m_media->context, [this, error] { Failed.Raise(error); });
}

} // namespace vorn

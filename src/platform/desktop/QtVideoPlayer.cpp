#include "platform/desktop/QtVideoPlayer.h"

#include "engine/Log.h"
#include "platform/desktop/Later.h"
#include "platform/desktop/QtHttpClient.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QDir>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QMediaTimeRange>

namespace vorn {
namespace {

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
    QMediaPlayer player;
    bool isReady = false;
    bool hasFailed = false;
    /// Where the stream was last started from, in milliseconds.
    qint64 streamStart = 0;
    QObject context;
};

QtVideoPlayer::QtVideoPlayer() = default;

QtVideoPlayer::~QtVideoPlayer() = default;

void QtVideoPlayer::SetOutput(QObject* sink)
{
    m_sink = sink;
    if (m_media)
        m_media->player.setVideoOutput(sink);
}

void QtVideoPlayer::Open(const QString& location)
{
    // A sink serves one player at a time.
    m_media.reset();
    m_media = std::make_unique<Media>();
    QMediaPlayer* player = &m_media->player;
    QObject* context = &m_media->context;

    const QUrl source = SourceAt(location);
    if (source.isEmpty())
        return Fail(VideoError::LoadFailed, "not a web address or an absolute path");

    QObject::connect(player, &QMediaPlayer::durationChanged, context, [this] { OnProgress(); });
    QObject::connect(player, &QMediaPlayer::mediaStatusChanged, context, [this](QMediaPlayer::MediaStatus status) {
        OnProgress();
        if (status == QMediaPlayer::EndOfMedia)
            Later(m_media->context, [this] { Finished.Raise(); });
    });
    QObject::connect(player, &QMediaPlayer::errorOccurred, context,
                     [this](QMediaPlayer::Error error, const QString& reason) {
                         const bool isDecoding = m_media->isReady && error != QMediaPlayer::NetworkError;
                         Fail(isDecoding ? VideoError::DecodeFailed : VideoError::LoadFailed, reason);
                     });

    // An output without a device would hold up the picture as well.
    if (!QMediaDevices::audioOutputs().isEmpty())
        player->setAudioOutput(new QAudioOutput(player));
    player->setVideoOutput(m_sink);
    player->setSource(source);
    player->play();
}

void QtVideoPlayer::Play()
{
    if (m_media)
        m_media->player.play();
}

void QtVideoPlayer::Pause()
{
    if (m_media)
        m_media->player.pause();
}

void QtVideoPlayer::Seek(double seconds)
{
    if (!m_media || !m_media->isReady)
        return;
    m_media->streamStart = qRound64(std::clamp(seconds, 0.0, Duration()) * 1000);
    m_media->player.setPosition(m_media->streamStart);
}

bool QtVideoPlayer::IsPlaying() const
{
    return m_media && !m_media->hasFailed && m_media->player.playbackState() == QMediaPlayer::PlayingState;
}

double QtVideoPlayer::CurrentTime() const
{
    return m_media ? ToSeconds(m_media->player.position()) : 0;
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
        const double start = std::min(ToSeconds(m_media->streamStart), CurrentTime());
        ranges.push_back({start, CurrentTime() - start});
    }
    return ranges;
}

void QtVideoPlayer::OnProgress()
{
    if (m_media->isReady || m_media->player.duration() <= 0)
        return;
    m_media->isReady = true;
    Later(m_media->context, [this] { MetadataReady.Raise(); });
}

void QtVideoPlayer::Fail(VideoError error, const QString& reason)
{
    // One fault comes back from several stages of the decoder.
    if (std::exchange(m_media->hasFailed, true))
        return;
    Log::Warning("Can't play the video: " + reason);
    Later(m_media->context, [this, error] { Failed.Raise(error); });
}

} // namespace vorn

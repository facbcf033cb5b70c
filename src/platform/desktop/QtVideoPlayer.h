/*
 * Plays one video at a time, with everything that belongs to it in a single object that each Open
 * replaces, and hands its frames to a sink owned elsewhere.
 */
#pragma once

#include "platform/VideoPlayer.h"

#include <QPointer>

class QVideoFrame;
class QVideoSink;

namespace vorn {

/// Qt Multimedia is slow to start, so nothing of it is touched before the first `Open`.
class QtVideoPlayer : public VideoPlayer {
public:
    QtVideoPlayer();
    ~QtVideoPlayer() override;

    void SetOutput(QObject* sink) override;
    void Open(const QString& location) override;
    void Play() override;
    void Pause() override;
    // Clamped to the duration, and ignored until that is known.
    void Seek(double seconds) override;

    bool IsPlaying() const override;
    double CurrentTime() const override;
    double Duration() const override;
    TimeRange SeekableRange() const override;
    std::vector<TimeRange> BufferedRanges() const override;

private:
    struct Media;

    void OnStatusChanged();
    void OnFrame(const QVideoFrame& frame);
    void StartPendingSeek();
    void Fail(VideoError error, const QString& reason);
    void Close();

    // Turns null by itself when the sink is destroyed; frames are then dropped.
    QPointer<QVideoSink> m_output;
    std::unique_ptr<Media> m_media;
};

} // namespace vorn

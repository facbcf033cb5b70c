#pragma once

#include "engine/Event.h"

#include <QString>

class QObject;

namespace vorn {

/// In seconds.
struct TimeRange {
    double start = 0;
    double length = 0;
};

enum class VideoError { LoadFailed, DecodeFailed };

/// Plays one video at a time. Its events are raised on the main loop, never inside the call that caused them.
class VideoPlayer {
public:
    virtual ~VideoPlayer() = default;

    /// `sink` is the `videoSink` of a QML VideoOutput.
    virtual void SetOutput(QObject* sink) = 0;
    /// Opens an http or https address, an absolute path or a "qrc:" address, and plays as soon as it can.
    virtual void Open(const QString& location) = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Seek(double seconds) = 0;

    virtual bool IsPlaying() const = 0;
    virtual double CurrentTime() const = 0;
    /// 0 until the metadata is ready.
    virtual double Duration() const = 0;
    virtual TimeRange SeekableRange() const = 0;
    virtual std::vector<TimeRange> BufferedRanges() const = 0;

    Event<> MetadataReady;
    Event<> Finished;
    Event<VideoError> Failed;
};

} // namespace vorn

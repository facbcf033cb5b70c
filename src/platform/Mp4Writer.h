#pragma once

#include "platform/Texture.h"

#include <chrono>

namespace vorn {

struct Mp4Settings {
    QSize size;
    float frameRate = 0;
    int sampleRate = 0;
    int channelCount = 0;
    int videoBitRate = 0;
    /// In seconds.
    int keyFrameInterval = 0;
    int audioBitRate = 0;
};

/// Writes one video with sound. Destroyed before it has finished, it leaves no file.
class Mp4Writer {
public:
    /// Since the first frame.
    using Timestamp = std::chrono::nanoseconds;

    virtual ~Mp4Writer() = default;

    /// Never waits for the encoder. Frames beyond the frame rate are left out.
    virtual void CommitFrame(std::span<const Color32> pixels, Timestamp timestamp) = 0;
    /// The samples end at `timestamp`. Any thread may call this.
    virtual void CommitSamples(std::span<const float> samples, Timestamp timestamp) = 0;
    /// Answers later with the file's path, which is empty if it couldn't be written.
    virtual void Finish(std::function<void(const QString& path)> onFinished) = 0;
};

} // namespace vorn

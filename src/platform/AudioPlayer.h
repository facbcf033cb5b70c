#pragma once

namespace vorn {

enum class Repeat { Once, Forever };

/// Plays one clip. Without a sound device it stays silent.
class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;

    /// From the beginning, also when the clip is already sounding.
    virtual void Play() = 0;
    virtual void Stop() = 0;
};

} // namespace vorn

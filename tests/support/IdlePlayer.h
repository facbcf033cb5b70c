#pragma once

#include "platform/VideoPlayer.h"

namespace vorn {

/// Plays nothing, in no time: it reports only what a test raises. Real decoding would take real time.
class IdlePlayer : public VideoPlayer {
public:
    void SetOutput(QObject*) override {}
    void Open(const QString&) override {}
    void Play() override {}
    void Pause() override {}
    void Seek(double) override {}
    bool IsPlaying() const override { return false; }
    double CurrentTime() const override { return 0; }
    double Duration() const override { return 0; }
    TimeRange SeekableRange() const override { return {}; }
    std::vector<TimeRange> BufferedRanges() const override { return {}; }
};

} // namespace vorn

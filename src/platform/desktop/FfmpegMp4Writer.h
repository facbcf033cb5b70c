#pragma once

#include "platform/Mp4Writer.h"

#include <QObject>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <variant>

namespace vorn {

/// Encodes on a thread of its own. When that falls behind, frames are dropped and memory stays level.
class FfmpegMp4Writer : public Mp4Writer {
public:
    /// The file is named after the time.
    FfmpegMp4Writer(const QString& directory, const Mp4Settings& settings);
    ~FfmpegMp4Writer() override;

    void CommitFrame(std::span<const Color32> pixels, Timestamp timestamp) override;
    void CommitSamples(std::span<const float> samples, Timestamp timestamp) override;
    void Finish(std::function<void(const QString& path)> onFinished) override;

private:
    struct Frame {
        std::vector<Color32> pixels;
        qint64 number = 0;
    };
    struct Sound {
        std::vector<float> samples;
        Timestamp end;
    };
    enum class Phase { Recording, Finishing, Abandoned };

    void Run();
    void EncodeAll();
    /// Waits. Nothing means that no more will come.
    std::variant<std::monostate, Frame, Sound> TakeNext();
    void Enter(Phase phase);
    void ReportIfDone();

    const QString m_path;
    const Mp4Settings m_settings;

    // The main thread's own.
    qint64 m_lastFrameNumber = -1;
    std::function<void(const QString&)> m_onFinished;
    std::optional<QString> m_result;
    bool m_isHandedOver = false;
    QObject m_context;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    Phase m_phase = Phase::Recording;
    std::deque<Frame> m_frames;
    std::vector<std::vector<Color32>> m_spareBuffers;
    std::deque<Sound> m_sounds;
    std::size_t m_soundBytes = 0;

    std::thread m_encoder;
};

} // namespace vorn

/*
 * Records video on a thread of its own. CommitFrame and CommitSamples copy their input into
 * bounded queues, and the encoder thread takes it out through TakeNext until the phase ends the
 * loop. The mutex guards the queues, the spare buffers and the phase. The result and the callback
 * of Finish meet in ReportIfDone, whichever comes last.
 */
#include "platform/desktop/FfmpegMp4Writer.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "platform/desktop/Later.h"
#include "platform/desktop/Mp4Encoder.h"

#include <QFile>

namespace vorn {
namespace {

constexpr std::size_t MaxWaitingFrameBytes = 32 << 20;
constexpr std::size_t MinWaitingFrames = 2;
constexpr std::size_t MaxWaitingSoundBytes = 4 << 20;

} // namespace

FfmpegMp4Writer::FfmpegMp4Writer(const QString& directory, const Mp4Settings& settings)
    : m_path(directory + "/Vorn_" + QLocale::c().toString(Clock::WallTime(), "yyyyMMdd_HHmmss_zzz") + ".mp4"),
      m_settings(settings),
      m_encoder(&FfmpegMp4Writer::Run, this)
{
}

FfmpegMp4Writer::~FfmpegMp4Writer()
{
    Enter(Phase::Abandoned);
    m_encoder.join();
    // The thread has ended by now, so nothing writes to the file any more. Abandoned and failed
    // recordings are deleted.
    if (!m_isHandedOver)
        QFile::remove(m_path);
}

void FfmpegMp4Writer::CommitFrame(std::span<const Color32> pixels, Timestamp timestamp)
{
    // At 30 frames a second, 0.100 s and 0.110 s both round to number 3, so the second is dropped.
    // The last number is kept without the lock, so frames must come from one thread at a time.
    const qint64 number = qRound64(std::chrono::duration<double>(timestamp).count() * m_settings.frameRate);
    if (number <= m_lastFrameNumber || std::ssize(pixels) != m_settings.size.width() * m_settings.size.height())
        return;
    m_lastFrameNumber = number;

    std::vector<Color32> buffer;
    std::unique_lock lock(m_mutex);
    // At 1920x1080 a frame takes 8294400 bytes, so 4 may wait; at 3840x2160 only one would fit,
    // and the minimum of 2 applies.
    if (m_frames.size() >= std::max(MaxWaitingFrameBytes / pixels.size_bytes(), MinWaitingFrames)) {
        // The new frame takes the place of the one before it, so that the video still ends on time.
        buffer = std::move(m_frames.back().pixels);
        m_frames.pop_back();
    } else if (!m_spareBuffers.empty()) {
        buffer = std::move(m_spareBuffers.back());
        m_spareBuffers.pop_back();
    }
    // Copying the pixels takes a while, and the encoder can use the queues meanwhile.
    lock.unlock();
    buffer.assign(pixels.begin(), pixels.end());
    lock.lock();
    m_frames.push_back({std::move(buffer), number});
    m_changed.notify_one();
}

void FfmpegMp4Writer::CommitSamples(std::span<const float> samples, Timestamp timestamp)
{
    const std::lock_guard lock(m_mutex);
    // The limit is checked before the block is added, so the last one may exceed it. Blocks beyond
    // that are dropped.
    if (samples.empty() || m_soundBytes >= MaxWaitingSoundBytes)
        return;
    m_soundBytes += samples.size_bytes();
    m_sounds.push_back({{samples.begin(), samples.end()}, timestamp});
    m_changed.notify_one();
}

void FfmpegMp4Writer::Finish(std::function<void(const QString& path)> onFinished)
{
    m_onFinished = std::move(onFinished);
    Enter(Phase::Finishing);
    // The encoder may have failed long ago.
    Later(m_context, [this] { ReportIfDone(); });
}

void FfmpegMp4Writer::Enter(Phase phase)
{
    const std::lock_guard lock(m_mutex);
    m_phase = phase;
    m_changed.notify_one();
}

void FfmpegMp4Writer::ReportIfDone()
{
    if (!m_result || !m_onFinished)
        return;
    // A copy, since the callback may destroy the writer.
    const QString path = *m_result;
    m_isHandedOver = !path.isEmpty();
    // The callback is taken out before it is called, so a second visit does nothing. No member may
    // be touched afterwards.
    std::exchange(m_onFinished, {})(path);
}

void FfmpegMp4Writer::Run()
{
    QString path;
    try {
        EncodeAll();
        path = m_path;
    } catch (const std::exception& error) {
        // An exception that left the thread function would terminate the process; here it becomes
        // an empty path.
        Log::Error(QString("Can't write the video %1: %2").arg(m_path, error.what()));
    }
    Later(m_context, [this, path] {
        m_result = path;
        ReportIfDone();
    });
}

void FfmpegMp4Writer::EncodeAll()
{
    Mp4Encoder encoder(m_path, m_settings);
    for (;;) {
        auto next = TakeNext();
        if (const auto* sound = std::get_if<Sound>(&next)) {
            encoder.AddSamples(sound->samples, sound->end);
        } else if (auto* frame = std::get_if<Frame>(&next)) {
            encoder.AddFrame(frame->pixels, frame->number);
            const std::lock_guard lock(m_mutex);
            m_spareBuffers.push_back(std::move(frame->pixels));
        } else {
            return encoder.Finish();
        }
    }
}

auto FfmpegMp4Writer::TakeNext() -> std::variant<std::monostate, Frame, Sound>
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_phase != Phase::Recording || !m_frames.empty() || !m_sounds.empty(); });
    // Abandoning ends the loop at once, whatever is waiting. Finishing still hands out all sounds
    // and frames, and returns nothing when both queues are empty.
    if (m_phase == Phase::Abandoned)
        return {};
    // Sound goes first: it is cheap, and a hole in it is noticed more than a missing frame.
    if (!m_sounds.empty()) {
        Sound sound = std::move(m_sounds.front());
        m_sounds.pop_front();
        m_soundBytes -= sound.samples.size() * sizeof(float);
        return sound;
    }
    if (m_frames.empty())
        return {};
    Frame frame = std::move(m_frames.front());
    m_frames.pop_front();
    return frame;
}

} // namespace vorn

#pragma once

#include "platform/Mp4Writer.h"
#include "platform/desktop/Ffmpeg.h"

namespace vorn {

/// Encodes H.264 and AAC into a file, on the caller's thread. Every operation throws `std::runtime_error` on failure.
class Mp4Encoder {
public:
    Mp4Encoder(const QString& path, const Mp4Settings& settings);

    /// Frame numbers rise, and may skip.
    void AddFrame(std::span<const Color32> pixels, qint64 frameNumber);
    void AddSamples(std::span<const float> samples, Mp4Writer::Timestamp end);
    void Finish();

private:
    struct Track {
        FfmpegPtr<AVCodecContext> codec;
        FfmpegPtr<AVFrame> frame;
        AVStream* stream = nullptr;
    };

    void OpenVideo();
    void OpenAudio();
    void OpenTrack(Track& track, AVDictionary* options);
    void AppendSound(const float* samples, int count);
    void AppendSilenceUpTo(qint64 position);
    void Encode(Track& track, const AVFrame* frame);

    Mp4Settings m_settings;
    FfmpegPtr<AVFormatContext> m_file;
    FfmpegPtr<AVPacket> m_packet;
    Track m_video;
    Track m_audio;
    FfmpegPtr<SwsContext> m_scaler;
    FfmpegPtr<SwrContext> m_resampler;
    /// Samples of one channel taken so far, at the microphone's rate.
    qint64 m_soundPosition = 0;
    /// Samples waiting in the audio track's frame.
    int m_soundFilled = 0;
};

} // namespace vorn

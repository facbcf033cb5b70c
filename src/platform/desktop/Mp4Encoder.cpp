/*
 * Turns RGBA pictures and interleaved float sound into the two tracks of an MP4 file through
 * FFmpeg. The constructor opens both encoders before it writes the header, as the header describes
 * the tracks. Pictures are converted and stamped with their frame number. Sound is resampled into
 * frames of the encoder's size, with silence laid into the holes. Both paths end in `Encode`,
 * which drains the finished packets into the file. `Finish` has to come last, as it flushes the
 * encoders and closes the file.
 */
#include "platform/desktop/Mp4Encoder.h"

#include <stdexcept>

namespace vorn {
namespace {

/// Sound that is later than this has a hole before it. Anything less is the jitter of its delivery.
constexpr double MaxSoundLagSeconds = 0.2;
constexpr int UsualSampleRate = 48000;

// FFmpeg reports failure as a negative number. Anything else is passed through, because for some
// calls it is a count that the caller needs.
int Check(int result, const char* step)
{
    if (result >= 0)
        return result;
    std::array<char, AV_ERROR_MAX_STRING_SIZE> reason{};
    av_strerror(result, reason.data(), reason.size());
    throw std::runtime_error(std::string(step) + ": " + reason.data());
}

template <class T>
T* Check(T* made, const char* step)
{
    if (!made)
        throw std::runtime_error(std::string(step) + " failed");
    return made;
}

AVCodecContext* MakeEncoder(AVCodecID id)
{
    return Check(avcodec_alloc_context3(Check(avcodec_find_encoder(id), "finding an encoder")), "making an encoder");
}

// The encoder's list ends with a zero and may be missing altogether. Without a match the usual
// rate is taken, and the resampler bridges the difference.
int SupportedSampleRate(const AVCodec& codec, int wanted)
{
    for (const int* rate = codec.supported_samplerates; rate && *rate; ++rate) {
        if (*rate == wanted)
            return wanted;
    }
    return UsualSampleRate;
}

} // namespace

Mp4Encoder::Mp4Encoder(const QString& path, const Mp4Settings& settings)
    : m_settings(settings), m_packet(Check(av_packet_alloc(), "making a packet"))
{
    av_log_set_level(AV_LOG_ERROR);
    AVFormatContext* file = nullptr;
    Check(avformat_alloc_output_context2(&file, nullptr, "mp4", nullptr), "making the container");
    m_file.reset(file);
    OpenVideo();
    OpenAudio();
    // The prefix names FFmpeg's file protocol, so that a colon in the path isn't taken for the end
    // of a protocol's name.
    Check(avio_open(&file->pb, ("file:" + path).toLocal8Bit().constData(), AVIO_FLAG_WRITE), "creating the file");
    Check(avformat_write_header(file, nullptr), "writing the header");
}

void Mp4Encoder::OpenVideo()
{
    m_video.codec.reset(MakeEncoder(AV_CODEC_ID_H264));
    AVCodecContext& codec = *m_video.codec;
    // Colour is stored for blocks of two by two pixels, so an odd last row or column is left out.
    codec.width = m_settings.size.width() & ~1;
    // Clearing the lowest bit turns a height of 1081 into 1080 and leaves 1080 as it is.
    codec.height = m_settings.size.height() & ~1;
    codec.pix_fmt = AV_PIX_FMT_YUV420P;
    codec.colorspace = AVCOL_SPC_SMPTE170M; // what the scaler produces
    codec.color_range = AVCOL_RANGE_MPEG;
    // Neither part of the fraction exceeds 1001. At 30 frames a second it is 30/1, so one tick of
    // the time base is 1/30 s and a frame's number can serve as its timestamp.
    codec.framerate = av_d2q(m_settings.frameRate, 1001);
    codec.time_base = av_inv_q(codec.framerate);
    codec.bit_rate = m_settings.videoBitRate;
    // Counted in frames: at 30 frames a second, an interval of 2 gives a key frame at least every
    // 60 frames.
    codec.gop_size = qRound(m_settings.frameRate) * m_settings.keyFrameInterval;

    // It has to keep up with the camera, and to hold no frames back.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "preset", "superfast", 0);
    av_dict_set(&options, "tune", "zerolatency", 0);
    OpenTrack(m_video, options);

    AVFrame& frame = *m_video.frame;
    frame.format = codec.pix_fmt;
    frame.width = codec.width;
    frame.height = codec.height;
    Check(av_frame_get_buffer(&frame, 0), "making a picture buffer");
    // Both sides have the same size, so only the colour format changes.
    m_scaler.reset(Check(sws_getContext(codec.width, codec.height, AV_PIX_FMT_RGBA, codec.width, codec.height,
                                        codec.pix_fmt, SWS_BILINEAR, nullptr, nullptr, nullptr),
                         "making the scaler"));
}

void Mp4Encoder::OpenAudio()
{
    m_audio.codec.reset(MakeEncoder(AV_CODEC_ID_AAC));
    AVCodecContext& codec = *m_audio.codec;
    codec.sample_fmt = AV_SAMPLE_FMT_FLTP;
    codec.sample_rate = SupportedSampleRate(*codec.codec, m_settings.sampleRate);
    // More than two channels are mixed down to stereo by the resampler.
    av_channel_layout_default(&codec.ch_layout, std::min(m_settings.channelCount, 2));
    codec.time_base = {1, codec.sample_rate};
    codec.bit_rate = m_settings.audioBitRate;
    OpenTrack(m_audio, nullptr);

    AVFrame& frame = *m_audio.frame;
    frame.format = codec.sample_fmt;
    frame.ch_layout = codec.ch_layout;
    // The encoder states its frame size only once it is open, so this has to follow `OpenTrack`.
    frame.nb_samples = codec.frame_size;
    Check(av_frame_get_buffer(&frame, 0), "making a sound buffer");

    AVChannelLayout input{};
    av_channel_layout_default(&input, m_settings.channelCount);
    SwrContext* resampler = nullptr;
    // Besides the rate and the channel count, this changes the layout: samples come in interleaved
    // and leave with a plane for each channel.
    Check(swr_alloc_set_opts2(&resampler, &codec.ch_layout, codec.sample_fmt, codec.sample_rate, &input,
                              AV_SAMPLE_FMT_FLT, m_settings.sampleRate, 0, nullptr),
          "making the resampler");
    m_resampler.reset(resampler);
    Check(swr_init(resampler), "starting the resampler");
}

void Mp4Encoder::OpenTrack(Track& track, AVDictionary* options)
{
    // MP4 keeps the encoder's parameters in the file's header and not in the packets. The flag has
    // no effect once the encoder is open.
    track.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    const int result = avcodec_open2(track.codec.get(), nullptr, &options);
    // Opening leaves the options it didn't use in the dictionary. They are freed before the check,
    // which may throw.
    av_dict_free(&options);
    Check(result, "opening an encoder");
    track.stream = Check(avformat_new_stream(m_file.get(), nullptr), "adding a track");
    track.stream->time_base = track.codec->time_base;
    Check(avcodec_parameters_from_context(track.stream->codecpar, track.codec.get()), "describing a track");
    track.frame.reset(Check(av_frame_alloc(), "making a frame"));
    // A new frame has no timestamp. Sound counts on from this zero, and `Finish` reads the
    // picture's even if no picture was added.
    track.frame->pts = 0;
}

void Mp4Encoder::AddFrame(std::span<const Color32> pixels, qint64 frameNumber)
{
    AVFrame* frame = m_video.frame.get();
    // The encoder may still refer to the last picture's buffer. In that case the frame gets
    // another one, and the old picture isn't overwritten.
    Check(av_frame_make_writable(frame), "making a picture buffer");
    const std::array<const uint8_t*, 4> planes{reinterpret_cast<const uint8_t*>(pixels.data())};
    // Rows are stepped by the full width and not by the encoder's even one. At a width of 1081,
    // each row starts 1081 pixels after the one before, though only 1080 are read.
    const std::array<int, 4> strides{m_settings.size.width() * static_cast<int>(sizeof(Color32))};
    Check(sws_scale(m_scaler.get(), planes.data(), strides.data(), 0, frame->height, frame->data, frame->linesize),
          "converting a picture");
    frame->pts = frameNumber;
    Encode(m_video, frame);
}

void Mp4Encoder::AddSamples(std::span<const float> samples, Mp4Writer::Timestamp end)
{
    // Sound must run on without a seam, so timestamps only place its beginning and what follows a hole.
    const int count = static_cast<int>(samples.size()) / m_settings.channelCount;
    // The timestamp marks the end of the block. At 48000 Hz, 480 samples that end at 2 s start at
    // 96000 - 480 = 95520. With 95000 samples taken so far, the lag of 520 is below the limit of
    // 9600 and the block simply follows. With 80000 taken, 15520 samples of silence come first.
    const qint64 start = qRound64(std::chrono::duration<double>(end).count() * m_settings.sampleRate) - count;
    if (m_soundPosition == 0 || start - m_soundPosition > qRound(MaxSoundLagSeconds * m_settings.sampleRate))
        AppendSilenceUpTo(start);
    AppendSound(samples.data(), count);
}

// Fills the track's frame and encodes it each time it is full. A remainder waits there for the
// next call. With 900 of 1024 samples filled and 300 more at the same rate, 124 complete the frame
// and the next pass puts 176 into the following one.
void Mp4Encoder::AppendSound(const float* samples, int count)
{
    m_soundPosition += count;
    AVFrame* frame = m_audio.frame.get();
    const auto* input = reinterpret_cast<const uint8_t*>(samples);
    // The resampler keeps what doesn't fit into the frame, and hands it out on the next call.
    for (;; count = 0) {
        Check(av_frame_make_writable(frame), "making a sound buffer");
        std::array<uint8_t*, AV_NUM_DATA_POINTERS> free{};
        // Each channel has a plane of its own, and new samples go behind those already waiting in
        // it.
        for (int channel = 0; channel < frame->ch_layout.nb_channels; ++channel)
            free[channel] = frame->data[channel] + m_soundFilled * sizeof(float);
        m_soundFilled +=
            Check(swr_convert(m_resampler.get(), free.data(), frame->nb_samples - m_soundFilled, &input, count),
                  "converting sound");
        if (m_soundFilled < frame->nb_samples)
            return;
        Encode(m_audio, frame);
        // The time base is one sample, so the next frame starts as many ticks later as this one
        // had samples. The same step marks the frame as empty.
        frame->pts += std::exchange(m_soundFilled, 0);
    }
}

// Does nothing if the sound is already there. From 0 to 2500 it appends 1024, 1024 and 452
// samples, so a long hole needs no large buffer.
void Mp4Encoder::AppendSilenceUpTo(qint64 position)
{
    constexpr qint64 piece = 1024;
    const std::vector<float> silence(piece * m_settings.channelCount);
    while (m_soundPosition < position)
        AppendSound(silence.data(), static_cast<int>(std::min(piece, position - m_soundPosition)));
}

// If the last frame has the number 59 at 30 frames a second, the picture ends at 60/30 = 2 s, and
// sound at 48000 Hz is filled up to sample 96000. Longer sound isn't cut.
void Mp4Encoder::Finish()
{
    // The sound lasts as long as the picture, even if the microphone gave none.
    AppendSilenceUpTo(av_rescale_q(m_video.frame->pts + 1, m_video.codec->time_base, {1, m_settings.sampleRate}));
    // The encoder takes a frame shorter than its frame size only as the last one, so the remainder
    // is sent here, just before the flush.
    if (m_soundFilled > 0) {
        m_audio.frame->nb_samples = m_soundFilled;
        Encode(m_audio, m_audio.frame.get());
    }
    // A null frame says that no more will come, and makes the encoder give out what it still
    // holds.
    Encode(m_video, nullptr);
    Encode(m_audio, nullptr);
    Check(av_write_trailer(m_file.get()), "writing the index");
    Check(avio_closep(&m_file->pb), "closing the file");
}

// One frame may yield no packet or several, so packets are fetched until the encoder wants more
// input or, after a flush, has ended. Neither is an error.
void Mp4Encoder::Encode(Track& track, const AVFrame* frame)
{
    Check(avcodec_send_frame(track.codec.get(), frame), "encoding");
    for (;;) {
        const int result = avcodec_receive_packet(track.codec.get(), m_packet.get());
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
            return;
        Check(result, "encoding");
        // The picture encoder states no duration, and players would skip the last frame.
        m_packet->duration = std::max<int64_t>(m_packet->duration, 1);
        // Writing the header may have changed the track's time base. If it counts in 1/15360 s,
        // frame 30 at 30 frames a second moves from 30 to 15360.
        av_packet_rescale_ts(m_packet.get(), track.codec->time_base, track.stream->time_base);
        m_packet->stream_index = track.stream->index;
        Check(av_write_frame(m_file.get(), m_packet.get()), "writing");
        // `av_write_frame` leaves the packet with its caller, so its data is released here before
        // the next use.
        av_packet_unref(m_packet.get());
    }
}

} // namespace vorn

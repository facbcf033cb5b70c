/*
 * Includes the FFmpeg headers with C linkage and gives FFmpeg objects unique_ptr ownership, each
 * type with its own release function.
 */
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <memory>

namespace vorn {

struct FfmpegDeleter {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
    void operator()(AVFormatContext* file) const
    {
        // avformat_free_context doesn't close the I/O context, so that happens first, while the
        // file object still exists.
        avio_closep(&file->pb);
        avformat_free_context(file);
    }
};

template <class T>
using FfmpegPtr = std::unique_ptr<T, FfmpegDeleter>;

} // namespace vorn

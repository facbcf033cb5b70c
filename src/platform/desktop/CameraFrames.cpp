/*
 * Converts camera frames to images of one fixed size. ToImage maps the frame and picks the way:
 * raw formats go through the FFmpeg scaler in Convert, JPEG through Qt's decoder, and other
 * formats give a null image. The size and the scaler are kept between calls without a lock.
 */
#include "platform/desktop/CameraFrames.h"

#include "platform/Texture.h"

namespace vorn {
namespace {

using Source = QVideoFrameFormat;

// Formats with alpha are listed as their variants with an unused byte, so a camera's alpha values
// are ignored.
const std::map<Source::PixelFormat, AVPixelFormat> RawFormats{
    {Source::Format_YUYV, AV_PIX_FMT_YUYV422},    {Source::Format_UYVY, AV_PIX_FMT_UYVY422},
    {Source::Format_NV12, AV_PIX_FMT_NV12},       {Source::Format_NV21, AV_PIX_FMT_NV21},
    {Source::Format_YUV420P, AV_PIX_FMT_YUV420P}, {Source::Format_YUV422P, AV_PIX_FMT_YUV422P},
    {Source::Format_YV12, AV_PIX_FMT_YUV420P},    {Source::Format_Y8, AV_PIX_FMT_GRAY8},
    {Source::Format_RGBA8888, AV_PIX_FMT_RGB0},   {Source::Format_RGBX8888, AV_PIX_FMT_RGB0},
    {Source::Format_BGRA8888, AV_PIX_FMT_BGR0},   {Source::Format_BGRX8888, AV_PIX_FMT_BGR0},
    {Source::Format_ARGB8888, AV_PIX_FMT_0RGB},   {Source::Format_XRGB8888, AV_PIX_FMT_0RGB},
    {Source::Format_ABGR8888, AV_PIX_FMT_0BGR},   {Source::Format_XBGR8888, AV_PIX_FMT_0BGR},
};

} // namespace

QImage CameraFrames::ToImage(QVideoFrame frame)
{
    if (!frame.map(QVideoFrame::ReadOnly))
        return {};
    // The first frame that can be mapped fixes the size. After one of 640x480, a frame of 1280x720
    // is squeezed to 640x480 without keeping its proportions.
    if (m_size.isEmpty())
        m_size = frame.size();
    QImage image;
    if (const auto raw = RawFormats.find(frame.pixelFormat()); raw != RawFormats.end())
        image = Convert(frame, raw->second);
    else if (frame.pixelFormat() == Source::Format_Jpeg &&
             image.loadFromData(frame.bits(0), frame.mappedBytes(0), "JPEG"))
        image = image.scaled(m_size).convertToFormat(Texture::Format);
    frame.unmap();
    return image;
}

QImage CameraFrames::Convert(const QVideoFrame& frame, AVPixelFormat format)
{
    // The call reuses the old context if the parameters match and frees it otherwise, so m_scaler
    // has to give up its ownership first.
    m_scaler.reset(sws_getCachedContext(m_scaler.release(), frame.width(), frame.height(), format, m_size.width(),
                                        m_size.height(), AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!m_scaler)
        return {};
    std::array<const uint8_t*, 4> planes{};
    std::array<int, 4> strides{};
    for (int plane = 0; plane < frame.planeCount(); ++plane) {
        planes[plane] = frame.bits(plane);
        strides[plane] = frame.bytesPerLine(plane);
    }
    // YV12 stores V before U, while the YUV420P it is mapped to expects U first.
    if (frame.pixelFormat() == Source::Format_YV12)
        std::swap(planes[1], planes[2]);

    // The scaler writes whole vectors, which may reach past the last row.
    const int stride = m_size.width() * static_cast<int>(sizeof(Color32));
    auto* bits = static_cast<uint8_t*>(av_malloc(stride * m_size.height() + AV_INPUT_BUFFER_PADDING_SIZE));
    if (!bits)
        return {};
    const std::array<uint8_t*, 4> target{bits};
    const std::array<int, 4> targetStrides{stride};
    sws_scale(m_scaler.get(), planes.data(), strides.data(), 0, frame.height(), target.data(), targetStrides.data());
    // The image doesn't copy the buffer; it calls av_free on it when the last copy sharing it is
    // gone.
    return {bits, m_size.width(), m_size.height(), stride, Texture::Format, &av_free, bits};
}

} // namespace vorn

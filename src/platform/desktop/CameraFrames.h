#pragma once

#include "platform/desktop/Ffmpeg.h"

#include <QImage>
#include <QVideoFrame>

namespace vorn {

/// Turns a camera's frames into pictures. Unlike `QVideoFrame::toImage` it needs no graphics context, so it can work
/// on any one thread.
class CameraFrames {
public:
    /// Scaled to the size of the first picture. Null for a frame that can't be read.
    QImage ToImage(QVideoFrame frame);

private:
    QImage Convert(const QVideoFrame& frame, AVPixelFormat format);

    QSize m_size;
    FfmpegPtr<SwsContext> m_scaler;
};

} // namespace vorn

#pragma once

#include "engine/Event.h"

#include <QImage>

#include <span>

namespace vorn {

/// One RGBA pixel, 8 bits a channel.
using Color32 = quint32;

/// A picture whose content may be replaced while it is shown. For the main thread only.
class Texture {
public:
    static constexpr QImage::Format Format = QImage::Format_RGBX8888;

    explicit Texture(const QImage& image) : m_image(image.convertToFormat(Format)) {}

    const QImage& Image() const { return m_image; }
    QSize Size() const { return m_image.size(); }
    /// Row by row from the top; valid until the content is replaced.
    std::span<const Color32> Pixels() const
    {
        return {reinterpret_cast<const Color32*>(m_image.constBits()), m_image.sizeInBytes() / sizeof(Color32)};
    }

    void SetImage(const QImage& image)
    {
        m_image = image.convertToFormat(Format);
        Changed.Raise();
    }

    Event<> Changed;

private:
    QImage m_image;
};

} // namespace vorn

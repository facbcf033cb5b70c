#include "platform/desktop/QtMicrophone.h"

#include "engine/Log.h"

namespace vorn {

void QtMicrophone::Start(SampleHandler onSamples)
{
    m_unread.clear();
    m_source = std::make_unique<QAudioSource>(m_device, m_format);
    QIODevice* stream = m_source->start();
    if (!stream || m_source->error() != QAudio::NoError) {
        Log::Error("Can't start the microphone " + m_device.description());
        return Stop();
    }
    QObject::connect(stream, &QIODevice::readyRead, m_source.get(), [this, stream, onSamples] {
        m_unread += stream->readAll();
        onSamples(TakeSamples());
    });
}

std::vector<float> QtMicrophone::TakeSamples()
{
    const int frames = m_format.framesForBytes(static_cast<qint32>(m_unread.size()));
    std::vector<float> samples(frames * m_format.channelCount());
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = m_format.normalizedSampleValue(m_unread.constData() + i * m_format.bytesPerSample());
    m_unread.remove(0, m_format.bytesForFrames(frames));
    return samples;
}

} // namespace vorn

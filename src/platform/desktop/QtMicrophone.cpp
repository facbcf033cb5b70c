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
    // A device that is pulled out or taken away stops with an error.
    QAudioSource* source = m_source.get();
    QObject::connect(source, &QAudioSource::stateChanged, source, [this, source, stream](QAudio::State state) {
        // Stopping may report too, while the source is being destroyed.
        if (m_source.get() != source || state != QAudio::StoppedState || source->error() == QAudio::NoError)
            return;
        Log::Error("The microphone " + m_device.description() + " stopped");
        // Not deleted here, since it is still sending the signal. From now on it calls nothing of this.
        source->disconnect();
        QObject::disconnect(stream, nullptr, source, nullptr);
        m_source.release()->deleteLater();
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

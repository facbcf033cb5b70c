#pragma once

#include "platform/Capture.h"

#include <QAudioDevice>
#include <QAudioSource>

namespace vorn {

/// Holds the device only while it runs, and delivers on the main thread.
class QtMicrophone : public Microphone {
public:
    explicit QtMicrophone(const QAudioDevice& device) : m_device(device), m_format(device.preferredFormat()) {}

    void Start(SampleHandler onSamples) override;
    void Stop() override { m_source.reset(); }
    bool IsRunning() const override { return m_source != nullptr; }
    int SampleRate() const override { return m_format.sampleRate(); }
    int ChannelCount() const override { return m_format.channelCount(); }

private:
    /// Takes the whole samples from the front of `m_unread`.
    std::vector<float> TakeSamples();

    QAudioDevice m_device;
    QAudioFormat m_format;
    QByteArray m_unread;
    std::unique_ptr<QAudioSource> m_source;
};

} // namespace vorn

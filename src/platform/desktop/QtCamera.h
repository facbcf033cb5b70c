#pragma once

#include "platform/Capture.h"

#include <QCameraDevice>

class QVideoFrame;

namespace vorn {

/// Holds the device only while it runs.
class QtCamera : public Camera {
public:
    explicit QtCamera(const QCameraDevice& device);
    ~QtCamera() override;

    /// A desktop's camera doesn't turn with the screen.
    void SetOrientation(ScreenOrientation) override {}
    void Start(StartCallback onStarted) override;
    void Stop() override;
    bool IsRunning() const override { return m_session != nullptr; }
    int FrameRate() const override;

private:
    struct Session;

    void OnFrame(const QVideoFrame& frame);
    void OnPicture(const QImage& picture);
    void Fail(const QString& reason);

    QCameraDevice m_device;
    std::unique_ptr<Session> m_session;
};

} // namespace vorn

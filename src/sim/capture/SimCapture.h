#pragma once

#include "platform/Capture.h"

#include <optional>

namespace vorn {

/// A camera that films a bouncing ball, and a microphone that hears a beep whenever the lamp in the picture's top
/// left corner is lit. Both follow the app's clock. The fields may be changed at any time, but a running device
/// films and listens with the picture size, frame rate and sound format that it started with.
class SimCapture : public CaptureDevices {
public:
    static bool IsBeeping(double time);

    List<Camera> Cameras() override;
    List<Microphone> Microphones() override;
    PermissionScheme Permissions() const override { return permissions; }
    ScreenOrientation Orientation() const override { return orientation; }

    bool IsCameraRunning() const;
    bool IsMicrophoneRunning() const;

    QSize pictureSize{1280, 720};
    // What the devices report.
    int frameRate = 30;
    int sampleRate = 44100;
    int channelCount = 2;
    /// Turned over while the camera runs, the picture is upside down, as a phone's is.
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    PermissionScheme permissions = PermissionScheme::None;
    bool hasCamera = true;
    /// While false, a device doesn't start, and a running one stops at the next frame, as one that fails does.
    bool isCameraWorking = true;
    bool isMicrophoneWorking = true;
    /// Makes both lists fail.
    std::optional<QString> listError;

private:
    // A device lives only while the app holds it, since it runs on the app's frame loop.
    std::weak_ptr<Camera> m_camera;
    std::weak_ptr<Microphone> m_microphone;
};

} // namespace vorn

#pragma once

#include "engine/Result.h"
#include "platform/Texture.h"

namespace vorn {

enum class ScreenOrientation { AutoRotation, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// How the system guards its camera and microphone.
enum class PermissionScheme { None, Android, Ios };

class Camera {
public:
    /// Receives the live picture, which keeps its size, or null if the camera didn't start.
    using StartCallback = std::function<void(std::shared_ptr<Texture> texture)>;

    virtual ~Camera() = default;

    /// The screen orientation in which the picture is upright.
    virtual void SetOrientation(ScreenOrientation orientation) = 0;
    /// Answers later, unless the camera is stopped first.
    virtual void Start(StartCallback onStarted) = 0;
    virtual void Stop() = 0;
    virtual bool IsRunning() const = 0;
    /// Known once the camera runs.
    virtual int FrameRate() const = 0;
};

class Microphone {
public:
    /// Receives the channels interleaved, on any thread.
    using SampleHandler = std::function<void(std::span<const float> samples)>;

    virtual ~Microphone() = default;

    virtual void Start(SampleHandler onSamples) = 0;
    /// When this returns, the handler is not running and won't run again.
    virtual void Stop() = 0;
    virtual bool IsRunning() const = 0;
    virtual int SampleRate() const = 0;
    virtual int ChannelCount() const = 0;
};

/// The cameras and microphones that are there now, the preferred one first.
class CaptureDevices {
public:
    template <class Device>
    using List = Result<std::vector<std::shared_ptr<Device>>, QString>;

    virtual ~CaptureDevices() = default;

    virtual List<Camera> Cameras() = 0;
    virtual List<Microphone> Microphones() = 0;
    virtual PermissionScheme Permissions() const = 0;
    /// How the screen, and with it a built-in camera, is held now.
    virtual ScreenOrientation Orientation() const = 0;
};

} // namespace vorn

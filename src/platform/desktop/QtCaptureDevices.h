#pragma once

#include "platform/Capture.h"

namespace vorn {

/// Qt Multimedia is slow to start, so nothing of it is touched before the first list is asked for.
class QtCaptureDevices : public CaptureDevices {
public:
    List<Camera> Cameras() override;
    List<Microphone> Microphones() override;
    PermissionScheme Permissions() const override { return PermissionScheme::None; }
    ScreenOrientation Orientation() const override;
};

} // namespace vorn

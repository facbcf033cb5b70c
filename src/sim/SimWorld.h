#pragma once

#include "platform/Platform.h"
#include "sim/capture/SimCapture.h"
#include "sim/robot/SimCentral.h"
#include "sim/web/SimWebService.h"

namespace vorn {

/// Everything simulated that surrounds the app. It must outlive the app, and the frame loop must outlive it.
struct SimWorld {
    /// The desktop's devices, with these in place of radio and camera. Albums go into the data directory.
    Platform MakePlatform(const QString& dataDirectory) const;

    SimRobot robot;
    std::shared_ptr<SimCentral> central = std::make_shared<SimCentral>(robot);
    std::shared_ptr<SimCapture> capture = std::make_shared<SimCapture>();
    SimWebService service;
};

} // namespace vorn

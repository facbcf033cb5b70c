#pragma once

#include "platform/CrashReporter.h"

namespace vorn {

/// What a crash report tells about the machine. A value is empty or 0 where the system doesn't tell; only the main
/// thread can ask about the screen and the graphics driver.
CrashReporter::Extras DeviceDetails();

} // namespace vorn

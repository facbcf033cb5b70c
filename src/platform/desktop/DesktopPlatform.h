#pragma once

#include "platform/Platform.h"

namespace vorn {

/// The real devices and services of a desktop computer. None is brought up before its first use.
Platform MakeDesktopPlatform(const QString& dataDirectory);

} // namespace vorn

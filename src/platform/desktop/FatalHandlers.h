#pragma once

#include "engine/Event.h"

#include <QString>

namespace vorn {

/// Calls `onFatal` once when the process is about to die of a signal or an unhandled exception, and then lets it die.
/// One handler can be installed at a time.
Subscription OnFatalError(std::function<void(const QString& reason)> onFatal);

} // namespace vorn

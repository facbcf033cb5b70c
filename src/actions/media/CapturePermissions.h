#pragma once

#include "engine/Routine.h"

namespace vorn {

/// Asks for the camera and the microphone in the way of the system. Yields whether both may be used; on Android it
/// waits until they may.
Task<bool> ObtainCapturePermissions();

} // namespace vorn

#pragma once

#include "harness/Journey.h"

namespace vorn {

/// From the open game: makes every pose by hand, as far as the robot lets go of its joints, and completes.
void WinPoseMission(Journey& journey, int index);

} // namespace vorn

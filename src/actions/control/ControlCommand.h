#pragma once

#include "engine/Bytes.h"
#include "link/CommandType.h"

namespace vorn {

/// Sends a command and holds the screen for half a second, so that taps can't outrun the robot.
void SendAndPause(CommandType type, Bytes data);

} // namespace vorn

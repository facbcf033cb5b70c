#pragma once

#include "engine/Bytes.h"
#include "engine/Routine.h"
#include "link/CommandType.h"

namespace vorn {

/// How one screen asks for its robot mode.
struct ModeRequest {
    /// `InEditor` or `InGame`.
    CommandType command = CommandType::InEditor;
    /// Whether replies to an earlier request still count after the next has gone out.
    bool keepsEarlierReplies = false;
    QString startLogLine;
    QString poseLogPrefix;
};

/// Under the waiting overlay: closes the microphone, then asks every 2 s until the robot confirms the mode. Yields
/// the robot's reference pose, one byte per joint slot.
Task<Bytes> EnterRobotMode(ModeRequest request);

/// Under the waiting overlay: after `firstWait` seconds sends `halt`, and a second later opens the microphone.
Routine LeaveRobotMode(double firstWait, CommandType halt);

} // namespace vorn

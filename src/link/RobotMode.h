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
    /// Whether the confirming one-byte reply may follow a reply of any other length, the empty one included, rather
    /// than a pose.
    bool confirmsBehindAnyReply = false;
    QString startLogLine;
    QString poseLogPrefix;
};

/// Under the waiting overlay: closes the microphone, then asks every 2 s until the robot confirms the mode. Yields
/// the robot's reference pose, one byte per joint slot; with `confirmsBehindAnyReply`, the reply that came before the
/// confirmation, whatever its length.
Task<Bytes> EnterRobotMode(ModeRequest request);

/// Under the waiting overlay: after `firstWait` seconds sends `halt`, and a second later opens the microphone.
Routine LeaveRobotMode(double firstWait, CommandType halt);

} // namespace vorn

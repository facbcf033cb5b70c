/*
 * Compares two poses joint by joint and returns the result as bytes that can be sent as a lock
 * mask.
 */
#include "manual/game/PoseCheck.h"

namespace vorn::PoseCheck {

Bytes RightJoints(const Pose& actual, const Pose& target)
{
    Bytes flags(UseJointNum);
    // The limit itself passes: 40 against 55 gives 1, against 56 gives 0.
    for (int joint = 0; joint < UseJointNum; ++joint)
        flags[joint] = std::abs(actual[joint] - target[joint]) <= RobotAngleRang;
    return flags;
}

Bytes UnchangedJoints(const Pose& start, std::span<const int> target)
{
    Bytes flags(JointSlotCount);
    // Slots beyond the target's end keep 0.
    for (std::size_t slot = 0; slot < std::min(flags.size(), target.size()); ++slot)
        flags[slot] = start[slot] == target[slot];
    return flags;
}

} // namespace vorn::PoseCheck

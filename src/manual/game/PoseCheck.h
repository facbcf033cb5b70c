#pragma once

#include "engine/Bytes.h"
#include "records/Joints.h"

/// The rules of the pose missions. Both give lock masks: 1 holds a joint, 0 leaves it to the user.
namespace vorn::PoseCheck {

/// The head's nod, the last joint, is never compared.
inline constexpr int UseJointNum = 22;
inline constexpr int RobotAngleRang = 15;

/// One flag per compared joint: whether it is close enough to the target.
Bytes RightJoints(const Pose& actual, const Pose& target);
/// One flag per joint slot: whether the target lists it with the value that it already has.
Bytes UnchangedJoints(const Pose& start, std::span<const int> target);

} // namespace vorn::PoseCheck

#pragma once

#include <QQuaternion>
#include <QVector3D>

#include <array>

// The robot's own space: the origin lies between the soles, x points to the robot's left, y up and z forward.
namespace vorn::skeleton {

inline constexpr int JointCount = 23;
// The jet pack follows the joints: it is drawn and marked like them, but never turns.
inline constexpr int PackPart = JointCount;
inline constexpr int PartCount = JointCount + 1;

inline constexpr std::array NeedReversal{0, 2, 3, 4, 6, 7, 12, 22};

// Degrees that each bone is turned about its own axis, counted from the rest pose.
using Turns = std::array<float, JointCount>;

struct Placement {
    QVector3D position;
    QQuaternion rotation;
};

// Converts a joint value as the robot counts it to the turn of its bone, and back.
float ApplyReversal(int joint, float degrees);

// Where each part's pivot ends up. A part at rest is upright, whatever the rest axes of its bone.
std::array<Placement, PartCount> Place(const Turns& turns);

} // namespace vorn::skeleton

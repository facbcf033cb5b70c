#include "manual/model/Skeleton.h"

#include <algorithm>

namespace vorn::skeleton {
namespace {

constexpr QVector3D X{1, 0, 0}, Y{0, 1, 0}, Z{0, 0, 1};
constexpr QVector3D Left = X, Right = -X, Up = Y, Front = Z, Back = -Z;

constexpr int Pelvis = -1;
constexpr int Waist = 20;

struct Bone {
    int parent;
    QVector3D offset;
    QVector3D axis;       // the bone's own axis that the joint turns about
    QVector3D axisAtRest; // where that axis points on the standing robot; turns follow the right-hand rule
    float splayDegrees = 0;
};

// The comments say what the longer side of each joint's range does.
constexpr std::array<Bone, PartCount> Bones{{
    {Pelvis, {9.5f, 51, 0}, X, Back},  // left hip: spreads the leg
    {0, {0, -2, 0}, Y, Left},          // left thigh: swings forward
    {1, {0, -17, 0}, Y, Left},         // left knee: bends backward
    {2, {0, -11, 0}, Y, Right},        // left calf: tips forward, which keeps the sole flat in a squat
    {3, {0, -11, 0}, Y, Right},        // left ankle: negative lifts the toes
    {4, {0, -3, 0}, Z, Front},         // left foot: rolls against the hip
    {Pelvis, {-9.5f, 51, 0}, X, Back}, // right leg
    {6, {0, -2, 0}, Y, Left},          {7, {0, -17, 0}, Y, Left},
    {8, {0, -11, 0}, Y, Right},        {9, {0, -11, 0}, Y, Right},
    {10, {0, -3, 0}, Z, Front},        {Waist, {23, 23, 0}, Z, Right}, // left shoulder: raises the arm forward
    {12, {0.5f, 0, 0}, X, Back, 9},                                    // left arm: lifts outward
    {13, {0, -11, 0}, Y, Up},                                          // left elbow: positive twists outward
    {14, {0, -7, 0}, Z, Right},                                        // left forearm: bends forward
    {Waist, {-23, 23, 0}, Z, Right},                                   // right arm
    {16, {-0.5f, 0, 0}, X, Back, -9},  {17, {0, -11, 0}, Z, Up},
    {18, {0, -7, 0}, Y, Left},         {Pelvis, {0, 59, 0}, Y, Up}, // waist: positive turns to the robot's left
    {Waist, {0, 31, 0}, Z, Up},                                     // neck: likewise
    {21, {0, 5, 0}, Y, Left},                                       // head: positive looks up
    {Waist, {0, 18, -15}, Y, Up},                                   // jet pack
}};

QQuaternion LocalRotation(const Bone& bone, float turn)
{
    const QQuaternion restAxes = QQuaternion::rotationTo(bone.axis, bone.axisAtRest);
    return QQuaternion::fromAxisAndAngle(Front, bone.splayDegrees) * restAxes *
           QQuaternion::fromAxisAndAngle(bone.axis, turn) * restAxes.conjugated();
}

Placement PlacePart(int part, const Turns& turns)
{
    if (part == Pelvis)
        return {};
    const auto index = static_cast<size_t>(part);
    const Bone& bone = Bones[index];
    const Placement parent = PlacePart(bone.parent, turns);
    return {parent.position + parent.rotation * bone.offset,
            parent.rotation * LocalRotation(bone, part == PackPart ? 0 : turns[index])};
}

} // namespace

float ApplyReversal(int joint, float degrees)
{
    return std::ranges::count(NeedReversal, joint) > 0 ? -degrees : degrees;
}

std::array<Placement, PartCount> Place(const Turns& turns)
{
    std::array<Placement, PartCount> placements;
    for (int part = 0; Placement & placement : placements)
        placement = PlacePart(part++, turns);
    return placements;
}

} // namespace vorn::skeleton

#pragma once

#include <QString>

#include <array>

namespace vorn {

/// A joint slot of a pose; the number is the slot's place in the pose record sent to the robot.
// clang-format off
enum class RobotJointType {
    Joint00 = 0, Joint01 = 1, Joint02 = 2, Joint03 = 3, Joint04 = 4, Joint05 = 5,
    Joint06 = 6, Joint07 = 7, Joint08 = 8, Joint09 = 9, Joint10 = 10, Joint11 = 11,
    Joint12 = 12, Joint13 = 13, Joint14 = 14, Joint15 = 15, Joint16 = 16, Joint17 = 17,
    Joint18 = 18, Joint19 = 19, Joint20 = 20, Joint21 = 21, Joint22 = 22, Joint23 = 23,
    Joint24 = 24, Joint25 = 25, Joint26 = 26, Joint27 = 27, Joint28 = 28, Joint29 = 29,
    Joint30 = 30, Joint31 = 31, Joint32 = 32, Joint33 = 33, Joint34 = 34, Joint35 = 35,
    Joint36 = 36, Joint37 = 37, Joint38 = 38, Joint39 = 39, Joint40 = 40, Joint41 = 41,
    Joint42 = 42, Joint43 = 43, Joint44 = 44, Joint45 = 45, Joint46 = 46, Joint47 = 47,
};
// clang-format on

inline constexpr int PosableJointCount = 23;
inline constexpr int JointSlotCount = 48;

/// Not a joint: its bytes (wings, jet, red, green, blue, wing lights) fill the slots from its own on.
inline constexpr RobotJointType AccessoryPack = RobotJointType::Joint23;
inline constexpr int AccessoryByteCount = 6;

/// One signed value per slot.
using Pose = std::array<int, JointSlotCount>;

/// The robot pose: every value is an offset from it.
inline constexpr Pose RobotPosJoints{};

/// The member's name, which is also the text key of the joint's name.
inline QString JointKey(RobotJointType joint)
{
    return QString("Joint%1").arg(static_cast<int>(joint), 2, 10, QChar('0'));
}

/// Both ends included.
struct ValueRange {
    int Min = 0;
    int Max = 0;

    bool operator==(const ValueRange&) const = default;
};

/// The angles that a posable joint can take, in degrees. Any other slot has only 0.
constexpr ValueRange JointRange(RobotJointType joint)
{
    // clang-format off
    constexpr std::array<ValueRange, PosableJointCount> AllJointRange{{
        {0, 20}, {-50, 40}, {-90, 0}, {-50, 0}, {-20, 20}, {-20, 0}, // left leg, hip to foot
        {-20, 0}, {-40, 50}, {0, 90}, {0, 50}, {-20, 20}, {0, 20},   // right leg
        {-170, 40}, {-70, 15}, {-90, 90}, {0, 85},                   // left arm, shoulder to forearm
        {-40, 170}, {-15, 70}, {-90, 90}, {-85, 0},                  // right arm
        {-20, 20}, {-40, 40}, {-10, 10},                             // waist, neck, head
    }};
    // clang-format on
    const auto slot = static_cast<std::size_t>(joint);
    return slot < AllJointRange.size() ? AllJointRange[slot] : ValueRange{};
}

} // namespace vorn

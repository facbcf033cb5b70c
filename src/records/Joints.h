#pragma once

#include <QString>

#include <array>

namespace vorn {

// clang-format off
enum class RobotJointType {
    Joint00, Joint01, Joint02, Joint03, Joint04, Joint05, Joint06, Joint07, Joint08, Joint09, Joint10, Joint11,
    Joint12, Joint13, Joint14, Joint15, Joint16, Joint17, Joint18, Joint19, Joint20, Joint21, Joint22, Joint23,
    Joint24, Joint25, Joint26, Joint27, Joint28, Joint29, Joint30, Joint31, Joint32, Joint33, Joint34, Joint35,
    Joint36, Joint37, Joint38, Joint39, Joint40, Joint41, Joint42, Joint43, Joint44, Joint45, Joint46, Joint47,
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

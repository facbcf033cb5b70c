/*
 * Holds the robot's pose as offsets from the reference pose and changes it through one motion at a
 * time. MoveTo and Play both go through Start, which ends the running motion, and both move by
 * Glide, which Play awaits record by record. Changed is raised as the pose advances or joints are
 * locked and released.
 */
#include "sim/robot/SimBody.h"

#include "engine/Clock.h"
#include "link/ActionData.h"

#include <cmath>

namespace vorn {
namespace {

// Byte positions in an action record: signs from 1, magnitudes from 7, then speed and delay.
constexpr std::size_t SignsOffset = 1;
constexpr std::size_t MagnitudesOffset = 7;
constexpr std::size_t SpeedOffset = 55;
constexpr std::size_t DelayOffset = 56;
constexpr double DelayUnit = 0.03;

Pose PoseOf(ByteSpan record)
{
    Pose pose{};
    for (std::size_t slot = 0; slot < pose.size(); ++slot) {
        // Sign bits run from the highest down: slot 10 is mask 0x20 of the record's byte 2.
        const bool isNegative = record[SignsOffset + slot / 8] & (0x80 >> slot % 8);
        pose[slot] = record[MagnitudesOffset + slot] * (isNegative ? -1 : 1);
    }
    return pose;
}

} // namespace

Bytes SimBody::ReferencePose()
{
    Bytes bytes(JointSlotCount);
    for (int joint = 0; joint < PosableJointCount; ++joint) {
        // Each servo is mounted so that the joint's whole range lies within its own.
        const ValueRange range = JointRange(static_cast<RobotJointType>(joint));
        // A range of -20 to 80 for joint 3 gives 122 - 30 + 4 = 96, so its servo runs from 76 to
        // 176.
        bytes[joint] = static_cast<std::uint8_t>(122 - (range.Min + range.Max) / 2 + joint * 5 % 11);
    }
    return bytes;
}

double SimBody::MoveTime(int speed)
{
    // Speed 60 takes 0.52 seconds; anything above 100 counts as 100.
    return std::lerp(1.0, 0.2, std::min(speed, 100) / 100.0);
}

Bytes SimBody::ServoBytes() const
{
    Bytes bytes = ReferencePose();
    for (int joint = 0; joint < PosableJointCount; ++joint)
        bytes[joint] = static_cast<std::uint8_t>(bytes[joint] + m_pose[joint]);
    return bytes;
}

void SimBody::Set(int slot, int value)
{
    m_pose.at(slot) = value;
    Changed.Raise();
}

void SimBody::SetReleased(int joint, bool released)
{
    if (!IsPosable(joint))
        return;
    m_released[joint] = released;
    Changed.Raise();
}

void SimBody::SetAllReleased(bool released)
{
    m_released = released ? ~0ULL : 0;
    Changed.Raise();
}

void SimBody::MoveTo(ByteSpan servoBytes, int speed)
{
    const Bytes reference = ReferencePose();
    // Starting from the current pose leaves slots without a byte as they are.
    Pose target = m_pose;
    for (std::size_t joint = 0; joint < std::min<std::size_t>(servoBytes.size(), PosableJointCount); ++joint)
        target[joint] = servoBytes[joint] - reference[joint];
    Start(Glide(target, MoveTime(speed)));
}

void SimBody::Play(Bytes file, std::function<void(int)> onProgress)
{
    Start(PlayRecords(std::move(file), std::move(onProgress)));
}

void SimBody::Start(Routine motion)
{
    Stop();
    // A joint left released would ignore the new motion.
    SetAllReleased(false);
    m_motion = m_routines.Start(std::move(motion));
}

Routine SimBody::Glide(Pose target, double seconds)
{
    const Pose from = m_pose;
    const double start = Clock::Now();
    // Wings and lights switch at once; only joints glide.
    std::copy(target.begin() + PosableJointCount, target.end(), m_pose.begin() + PosableJointCount);
    for (double part = 0; part < 1;) {
        co_await NextFrame();
        part = std::min((Clock::Now() - start) / seconds, 1.0);
        for (int joint = 0; joint < PosableJointCount; ++joint) {
            // Eases in and out: a quarter of the time covers about 16 per cent of the way.
            // Released joints stay put.
            if (!m_released[joint])
                m_pose[joint] = qRound(std::lerp(from[joint], target[joint], part * part * (3 - 2 * part)));
        }
        Changed.Raise();
    }
}

Routine SimBody::PlayRecords(Bytes file, std::function<void(int)> onProgress)
{
    // An incomplete last record is dropped, and an empty file reports just 100.
    const std::size_t count = file.size() / ActionData::RecordSize;
    for (std::size_t i = 0; i < count; ++i) {
        const ByteSpan record = ByteSpan(file).subspan(i * ActionData::RecordSize, ActionData::RecordSize);
        onProgress(static_cast<int>(100 * i / count));
        co_await Glide(PoseOf(record), MoveTime(record[SpeedOffset]));
        co_await Seconds(record[DelayOffset] * DelayUnit);
    }
    onProgress(100);
}

} // namespace vorn

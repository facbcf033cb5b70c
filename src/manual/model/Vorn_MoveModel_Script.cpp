/*
 * Drives the rig: it sets poses, plays timed moves between two poses as a routine, turns single
 * joints and marks parts. Integer poses go through SetPose, where some joints are reversed, while
 * MoveModles and TurnJoint add directly to the stored bone turns.
 */
#include "manual/model/Vorn_MoveModel_Script.h"

#include "engine/Clock.h"
#include "engine/Log.h"

#include <cmath>

namespace vorn {

Vorn_MoveModel_Script::Vorn_MoveModel_Script(QObject* parent) : Behaviour(parent)
{
    Listen(ControlModleRotate::RotatePlaneOnDrag, &Vorn_MoveModel_Script::ControlModleRotate_RotatePlaneOnDrag);
    CloseModel();
}

void Vorn_MoveModel_Script::ResetRobotNormalState()
{
    SetYaw(0);
    SetAllNormalMaterialJoint();
    // A move still running would otherwise pose the robot again after the reset.
    StopAllRoutines();
    ModleReset();
}

void Vorn_MoveModel_Script::SetModelJointsAngle(std::span<const int> values)
{
    m_rig->SetPose({values.begin(), values.end()});
}

Routine Vorn_MoveModel_Script::RobotOnceAnim(std::vector<int> start, std::vector<int> end, int speed, int delayed)
{
    const double startTime = Clock::Now();
    // A larger speed value means a longer move, and more than in proportion: 30 gives 0.6 and 60
    // gives 2.1. With 0 the loop is skipped and the end pose follows after one frame.
    const double duration = (speed * 0.0005 + 0.005) * speed;
    // Short poses are filled up with 0 and long ones cut, so the loop can index both by joint.
    start.resize(PosableJointCount);
    end.resize(PosableJointCount);
    SetModelJointsAngle(start);
    co_await NextFrame();
    while (Clock::Now() - startTime < duration) {
        if (m_pace.Due(Clock::Now())) {
            const double progress = (Clock::Now() - startTime) / duration;
            QList<qreal> between;
            for (int joint = 0; joint < PosableJointCount; ++joint)
                between << std::lerp(start[joint], end[joint], progress);
            m_rig->SetPose(between);
        }
        co_await NextFrame();
    }
    // The last step in the loop falls short of full progress, so the end pose is set exactly here,
    // before the hold.
    SetModelJointsAngle(end);
    co_await Seconds(delayed * 0.1);
}

void Vorn_MoveModel_Script::MoveModles(const skeleton::Turns& degrees)
{
    skeleton::Turns turns;
    // The degrees are added to the present turns, without limits or wrapping, so repeated calls
    // accumulate.
    std::ranges::transform(m_rig->Turns(), degrees, turns.begin(), std::plus());
    m_rig->SetTurns(turns);
}

void Vorn_MoveModel_Script::TurnJoint(RobotJointType joint, float degrees)
{
    skeleton::Turns turn{};
    // A joint beyond the turns, or a negative one, which the cast makes huge, leaves all turns at
    // 0 and the pose unchanged.
    if (const auto slot = static_cast<std::size_t>(joint); slot < turn.size())
        turn[slot] = degrees;
    MoveModles(turn);
}

void Vorn_MoveModel_Script::SetErrorMaterialJoint(ByteSpan flags)
{
    Log::Warning(QString::number(skeleton::PartCount));
    for (int part = 0; part < skeleton::PartCount && part < std::ssize(flags); ++part)
        m_rig->Part(part)->SetMark(flags[part] == 0 ? RobotPart::Mark::Error : RobotPart::Mark::Normal);
}

void Vorn_MoveModel_Script::SetAllNormalMaterialJoint()
{
    for (int part = 0; part < skeleton::PartCount; ++part)
        m_rig->Part(part)->SetMark(RobotPart::Mark::Normal);
}

} // namespace vorn

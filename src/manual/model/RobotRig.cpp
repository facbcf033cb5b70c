/*
 * Keeps the bone turns as the single stored state and derives both the pose and the placements
 * from them. Changes pass through SetTurns, which places the parts before it announces the new
 * pose.
 */
#include "manual/model/RobotRig.h"

namespace vorn {

RobotRig::RobotRig(QObject* parent) : QObject(parent)
{
    // The parts are added in skeleton order and have to exist before PlaceParts indexes them.
    for (int part = 0; part < skeleton::PartCount; ++part)
        m_parts.append(new RobotPart(this));
    PlaceParts();
}

QList<qreal> RobotRig::Pose() const
{
    QList<qreal> values;
    // The reversal undoes itself: joint 0 set to 30 is stored as -30 and read back as 30.
    for (int joint = 0; const float turn : m_turns)
        values.append(skeleton::ApplyReversal(joint++, turn));
    return values;
}

void RobotRig::SetPose(const QList<qreal>& values)
{
    skeleton::Turns turns;
    for (int joint = 0; float& turn : turns) {
        turn = skeleton::ApplyReversal(joint, static_cast<float>(values.value(joint)));
        ++joint;
    }
    SetTurns(turns);
}

void RobotRig::SetTurns(const skeleton::Turns& turns)
{
    if (turns == m_turns)
        return;
    m_turns = turns;
    PlaceParts();
    emit poseChanged();
}

void RobotRig::PlaceParts()
{
    for (int part = 0; const skeleton::Placement& placement : skeleton::Place(m_turns))
        m_parts[part++]->SetPlacement(placement);
}

} // namespace vorn

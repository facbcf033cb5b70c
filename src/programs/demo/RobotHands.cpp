/*
 * Lets QML show and drive a simulated robot without keeping a state of its own. Getters ask the
 * robot afresh, setters pass the request on, and the robot's Changed event comes back as the
 * changed signal, on which bindings read again.
 */
#include "programs/demo/RobotHands.h"

#include "sim/robot/SimRobot.h"

namespace vorn {

RobotHands::RobotHands(SimRobot& robot) : m_robot(robot), m_changes(robot.Changed.Subscribe([this] { emit changed(); }))
{
}

QVariantList RobotHands::Joints()
{
    QVariantList joints;
    for (int slot = 0; slot < PosableJointCount; ++slot) {
        const auto joint = static_cast<RobotJointType>(slot);
        joints << QVariantMap{{"key", JointKey(joint)}, {"min", JointRange(joint).Min}, {"max", JointRange(joint).Max}};
    }
    return joints;
}

QList<int> RobotHands::Angles() const
{
    // The first 23 slots are joints; accessory bytes fill those from 23 on and are left out.
    return {m_robot.CurrentPose().begin(), m_robot.CurrentPose().begin() + PosableJointCount};
}

QList<bool> RobotHands::Released() const
{
    QList<bool> released;
    for (int joint = 0; joint < PosableJointCount; ++joint)
        released << m_robot.IsReleased(joint);
    return released;
}

bool RobotHands::IsOn() const
{
    return m_robot.IsOn();
}

void RobotHands::SetOn(bool on)
{
    m_robot.SetPower(on);
}

bool RobotHands::IsOnGround() const
{
    return m_robot.GetStatus().isOnGround;
}

void RobotHands::SetOnGround(bool onGround)
{
    m_robot.SetOnGround(onGround);
}

void RobotHands::Bend(int joint, int angle)
{
    m_robot.SetJoint(joint, angle);
}

} // namespace vorn

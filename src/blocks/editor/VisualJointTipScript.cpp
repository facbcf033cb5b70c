#include "blocks/editor/VisualJointTipScript.h"

#include "engine/Clock.h"

#include <numbers>

namespace vorn {
namespace {

constexpr double SwingSeconds = 1.8;

// Joints that swing forwards are seen from their own side, those that swing sideways from the front.
// clang-format off
constexpr std::array<qreal, PosableJointCount> BestYaw{
    -12, -58, -58, -58, -58, -12,
    12, 58, 58, 58, 58, 12,
    -52, -12, -30, -52,
    52, 12, 30, 52,
    0, 0, -40,
};
// clang-format on

} // namespace

VisualJointTipScript::VisualJointTipScript(QObject* parent) : Behaviour(parent)
{
    CloseHint();
}

void VisualJointTipScript::OpenOneAnim(RobotJointType joint)
{
    const int index = static_cast<int>(joint);
    if (index >= PosableJointCount)
        return;
    CloseAnim();
    m_rig->Part(index)->SetMark(RobotPart::Mark::Hint);
    SetNameKey(JointKey(joint));
    SetYaw(BestYaw.at(index));
    SetJointIndex(index);
    StartRoutine(Swing(joint));
}

void VisualJointTipScript::CloseAnim()
{
    if (RobotPart* part = m_rig->Part(JointIndex()))
        part->SetMark(RobotPart::Mark::Normal);
    StopAllRoutines();
    SetJointIndex(-1);
}

Routine VisualJointTipScript::Swing(RobotJointType joint)
{
    // From rest to the far end of the range first, so that even a short press shows the movement.
    const auto [min, max] = JointRange(joint);
    const auto [far, near] = -min > max ? std::pair(min, max) : std::pair(max, min);
    QList<qreal> pose(PosableJointCount);
    for (const double start = Clock::Now();;) {
        const double wave = std::sin((Clock::Now() - start) / SwingSeconds * 2 * std::numbers::pi);
        pose[static_cast<int>(joint)] = near == 0 ? far * wave * wave : std::abs(wave) * (wave > 0 ? far : near);
        m_rig->SetPose(pose);
        co_await NextFrame();
    }
}

} // namespace vorn

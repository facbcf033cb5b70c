/*
 * Lets the user release or hold single joints, and keeps the toggles, the marks on the model and
 * the caller's states in step. Changes made while the panel is active are queued and sent half a
 * second later, oldest first.
 */
#include "manual/editor/JointLockPanel.h"

#include "app/ui/TipManager.h"
#include "app/ui/UIManager.h"
#include "link/BLEController.h"

namespace vorn {

void JointLockPanel::Init(const std::function<void()>& callback, JointStates& states)
{
    // Set before the toggles are copied, because `SetToggle` writes through this pointer.
    m_states = &states;
    if (callback)
        callback();
    for (int joint = 0; joint < PosableJointCount; ++joint)
        SetToggle(joint, states[joint]);
}

void JointLockPanel::OnEnter()
{
    BasePanel::OnEnter();
    TipManager::Instance().NavBar().InitNavBarEvent({.title = "TEXT_JLP_Joint", .back = [this] { StartBtnClick(); }});
}

void JointLockPanel::OnExit()
{
    BasePanel::OnExit();
    // Otherwise the robot would differ from what the screen last showed.
    while (!m_unsentChanges.empty())
        SendOldestChange();
}

void JointLockPanel::StartBtnClick()
{
    UIManager::Instance().CloseAndResumePanel();
}

void JointLockPanel::SetToggle(int joint, bool released)
{
    QList<bool> toggles = Released();
    // An unchanged toggle stops here, so it causes no command and no repaint.
    if (std::exchange(toggles[joint], released) == released)
        return;
    SetReleased(toggles);
    m_rig->Part(joint)->SetMark(released ? RobotPart::Mark::Normal : RobotPart::Mark::Hint);
    if (m_states)
        (*m_states)[joint] = released;
    if (IsActive()) {
        m_unsentChanges.emplace_back(joint, released);
        After(0.5, [this] { SendOldestChange(); });
    }
}

void JointLockPanel::SendOldestChange()
{
    // The queue must hold at least one entry.
    const auto [joint, released] = m_unsentChanges.front();
    m_unsentChanges.pop_front();
    // The second byte is 1 to hold and 0 to release, the reverse of `released`: releasing joint 3
    // sends 3, 0.
    BLEController::Instance().Send(CommandType::OneJointLockControl, {static_cast<std::uint8_t>(joint), !released});
}

} // namespace vorn

#pragma once

#include "app/ui/BasePanel.h"
#include "manual/model/RobotRig.h"
#include "records/Joints.h"

#include <deque>

namespace vorn {

/// True for a joint that is released and can be moved by hand.
using JointStates = std::array<bool, PosableJointCount>;

/// Releases or holds each joint of the real robot. Shown over the pose editor.
class JointLockPanel : public vorn::BasePanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the panel manager")
    /// Shows the held joints.
    Q_PROPERTY(vorn::RobotRig* rig MEMBER m_rig CONSTANT)
    VORN_PROPERTY(QList<bool>, released, Released, QList<bool>(PosableJointCount, true))

public:
    using BasePanel::BasePanel;

    /// The toggles write into `states`, which must outlive the screen's use. `callback` is called only now.
    void Init(const std::function<void()>& callback, JointStates& states);
    void OnEnter() override;
    void OnExit() override;

    Q_INVOKABLE void Toggle(int joint) { SetToggle(joint, !Released().at(joint)); }
    Q_INVOKABLE void StartBtnClick();

private:
    void SetToggle(int joint, bool released);
    void SendOldestChange();

    RobotRig* m_rig = new RobotRig(this);
    JointStates* m_states = nullptr;
    std::deque<std::pair<int, bool>> m_unsentChanges;
};

} // namespace vorn

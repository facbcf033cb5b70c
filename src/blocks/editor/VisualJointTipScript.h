#pragma once

#include "engine/AppWide.h"
#include "engine/Behaviour.h"
#include "engine/Property.h"
#include "manual/model/RobotRig.h"
#include "records/Joints.h"

namespace vorn {

/// The joint hint: a robot that lights one joint up and swings it through its range.
class VisualJointTipScript : public vorn::Behaviour, public AppWide<VisualJointTipScript> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made at start-up")
    Q_PROPERTY(vorn::RobotRig* rig MEMBER m_rig CONSTANT)
    /// -1 while no joint moves.
    VORN_PROPERTY(int, jointIndex, JointIndex, -1)
    VORN_PROPERTY(QString, nameKey, NameKey, {})
    /// The side from which the movement is seen best.
    VORN_PROPERTY(qreal, yaw, Yaw, 0)

public:
    explicit VisualJointTipScript(QObject* parent);

    void OpenHint() { SetActive(true); }
    void CloseHint() { SetActive(false); }
    /// Does nothing for the accessory pack.
    void OpenOneAnim(RobotJointType joint);
    void CloseAnim();

    const RobotRig& Rig() const { return *m_rig; }

private:
    Routine Swing(RobotJointType joint);

    RobotRig* m_rig = new RobotRig(this);
};

} // namespace vorn

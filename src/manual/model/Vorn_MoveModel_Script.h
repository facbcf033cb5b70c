#pragma once

#include "engine/AppWide.h"
#include "engine/Behaviour.h"
#include "engine/Bytes.h"
#include "engine/Property.h"
#include "manual/model/AnimationPace.h"
#include "manual/model/ControlModleRotate.h"
#include "manual/model/RobotRig.h"
#include "records/Joints.h"

namespace vorn {

/// The one robot model that the pose screens and the mission preview show in turn. `RobotView` draws it.
class Vorn_MoveModel_Script : public vorn::Behaviour, public AppWide<Vorn_MoveModel_Script> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made with its scene")
    Q_PROPERTY(vorn::RobotRig* rig READ Rig CONSTANT)
    /// How far the user has turned it, in degrees; positive is towards the viewer's right.
    VORN_PROPERTY(qreal, yaw, Yaw, 0)

public:
    explicit Vorn_MoveModel_Script(QObject* parent);

    RobotRig* Rig() const { return m_rig; }
    void OpenModel() { SetActive(true); }
    void CloseModel() { SetActive(false); }
    /// Facing the viewer, unmarked and at rest.
    void ResetRobotNormalState();

    /// Takes the robot's values. Those beyond the posable joints are ignored.
    void SetModelJointsAngle(std::span<const int> values);
    void SetShowModel(std::span<const int> values) { SetModelJointsAngle(values); }
    /// Moves from one pose to the other as the robot would at that speed, and holds for `delayed` tenths of a second.
    Routine RobotOnceAnim(std::vector<int> start, std::vector<int> end, int speed, int delayed);

    // These three turn the bones as they are, without the robot's reversed directions.
    void ModleReset() { m_rig->SetTurns({}); }
    void MoveModles(const skeleton::Turns& degrees);
    void TurnJoint(RobotJointType joint, float degrees);

    /// Marks the parts whose flag is 0 and unmarks the others. Parts without a flag stay as they are.
    void SetErrorMaterialJoint(ByteSpan flags);
    void SetAllNormalMaterialJoint();

    /// By one degree for each pixel of a drag to the right.
    void RotateModle(qreal x) { SetYaw(Yaw() + x); }

private:
    void ControlModleRotate_RotatePlaneOnDrag(const PointerEventData& drag) { RotateModle(drag.delta.x()); }

    RobotRig* m_rig = new RobotRig(this);
    AnimationPace m_pace;
};

} // namespace vorn

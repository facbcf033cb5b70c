#pragma once

#include "engine/Behaviour.h"
#include "engine/Property.h"
#include "manual/model/AnimationPace.h"
#include "manual/model/RobotRig.h"

namespace vorn {

/// Animates the home screen's robot: it looks around for its twin while there is no link, and hovers and waves once
/// there is.
class MainModeAniController : public vorn::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the home screen's robot")
    Q_PROPERTY(vorn::RobotRig* rig MEMBER m_rig CONSTANT)
    VORN_PROPERTY(bool, isConnect, IsConnect, false)
    /// From 0 standing to 1 hovering.
    VORN_PROPERTY(qreal, flight, Flight, 0)
    /// Above the ground, in the model's units.
    VORN_PROPERTY(qreal, lift, Lift, 0)
    VORN_PROPERTY(bool, blinking, Blinking, false)
    VORN_PROPERTY(bool, waving, Waving, false)

public:
    explicit MainModeAniController(QObject* parent);

protected:
    void Update() override;

private:
    RobotRig* m_rig = new RobotRig(this);
    double m_time = 0;
    double m_flightProgress = 0;
    AnimationPace m_pace;
};

} // namespace vorn

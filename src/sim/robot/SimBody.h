#pragma once

#include "engine/Bytes.h"
#include "engine/Event.h"
#include "engine/RoutineOwner.h"
#include "records/Joints.h"

#include <bitset>

namespace vorn {

/// The simulated robot's servos and lights. The pose is counted from the reference pose; its slots from
/// `AccessoryPack` on are the wings and the lights.
class SimBody {
public:
    enum Slot { Wings = PosableJointCount, Jet, Red, Green, Blue, WingLights };

    /// Where the servos stand at rest, one byte per slot. No two robots have the same.
    static Bytes ReferencePose();
    /// Of a move to a pose at that speed, from 1 to 100.
    static double MoveTime(int speed);

    const Pose& CurrentPose() const { return m_pose; }
    Bytes ServoBytes() const;
    bool IsReleased(int joint) const { return IsPosable(joint) && m_released[joint]; }
    bool IsPlaying() const { return m_motion.IsRunning(); }

    void Set(int slot, int value);
    void SetReleased(int joint, bool released);
    void SetAllReleased(bool released);
    /// To the given servo bytes.
    void MoveTo(ByteSpan servoBytes, int speed);
    /// Goes through the records of an action file, reporting per cent played. A stopped play reports no more.
    void Play(Bytes file, std::function<void(int)> onProgress);
    void Stop() { m_motion.Stop(); }

    Event<> Changed;

private:
    static bool IsPosable(int joint) { return joint >= 0 && joint < PosableJointCount; }

    void Start(Routine motion);
    Routine Glide(Pose target, double seconds);
    Routine PlayRecords(Bytes file, std::function<void(int)> onProgress);

    Pose m_pose{};
    std::bitset<PosableJointCount> m_released;
    RoutineHandle m_motion;
    RoutineOwner m_routines;
};

} // namespace vorn

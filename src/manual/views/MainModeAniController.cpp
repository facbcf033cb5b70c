/*
 * Computes the robot's pose from a running time and a flight progress. Each update advances both,
 * then blends the standing pose with the hovering one by the eased progress and hands the angles
 * to the rig. A change of link restarts the time and turns the progress towards the other pose.
 * The poses are pure functions of time, so no other state is carried between frames.
 */
#include "manual/views/MainModeAniController.h"

#include "engine/Clock.h"
#include "link/BLEController.h"
#include "records/Joints.h"

#include <cmath>
#include <numbers>

namespace vorn {
namespace {

using Angles = std::array<double, PosableJointCount>;

// clang-format off
enum Joint {
    // The values index the array given to the rig, so another order would send angles to the wrong
    // joints.
    LeftHip, LeftThigh, LeftKnee, LeftCalf, LeftAnkle, LeftFoot,
    RightHip, RightThigh, RightKnee, RightCalf, RightAnkle, RightFoot,
    LeftShoulder, LeftArm, LeftElbow, LeftForearm,
    RightShoulder, RightArm, RightElbow, RightForearm,
    Waist, Neck, Head,
};
// clang-format on

constexpr double TakeOffSeconds = 0.8;

double Wave(double time, double period)
{
    return std::sin(time / period * 2 * std::numbers::pi);
}

// Starts and ends with no speed, so movements don't jerk: 0.25 gives 0.156, 0.5 gives 0.5.
// Clamping lets callers pass values outside 0 to 1.
double Ease(double progress)
{
    progress = std::clamp(progress, 0.0, 1.0);
    return progress * progress * (3 - 2 * progress);
}

/// Rises to 1 for `length` seconds of every `period`.
double Pulse(double time, double period, double length)
{
    constexpr double Ramp = 0.5;
    // With period 8 and length 2.8 the result climbs during the first 0.5 s, stays 1 until 2.3, is
    // back at 0 by 2.8 and remains there until 8, as the second factor is clamped.
    const double phase = std::fmod(time, period);
    return Ease(phase / Ramp) * Ease((length - phase) / Ramp);
}

Angles Blend(const Angles& from, const Angles& to, double share)
{
    Angles blend;
    std::ranges::transform(from, to, blend.begin(), [share](double a, double b) { return std::lerp(a, b, share); });
    return blend;
}

Angles Standing(double time)
{
    const double breath = Wave(time, 3.2);
    // The offsets place the two looks within each 9 s: one way from 3 to 5.4, the other from 5.8
    // to 8.2, and straight ahead in between.
    const double look = Pulse(time + 6, 9, 2.4) - Pulse(time + 3.2, 9, 2.4);
    Angles pose{};
    pose[LeftHip] = pose[RightFoot] = 4;
    pose[RightHip] = pose[LeftFoot] = -4;
    pose[RightArm] = 9 + 2.5 * breath;
    pose[LeftArm] = -pose[RightArm];
    pose[LeftForearm] = 16 + 4 * breath;
    pose[RightForearm] = -pose[LeftForearm];
    pose[Waist] = 7 * look;
    pose[Neck] = 28 * look;
    pose[Head] = 2 * breath;
    return pose;
}

Angles Hovering(double time, double waveShare)
{
    const double sway = Wave(time, 2.6);
    Angles pose{};
    pose[LeftHip] = 4;
    pose[RightHip] = -4;
    pose[LeftThigh] = -26 + 5 * sway;
    pose[LeftKnee] = -48 + 8 * sway;
    pose[RightKnee] = 14 + 6 * sway;
    pose[LeftAnkle] = 12;
    pose[RightAnkle] = -16;
    pose[RightArm] = 30 - 5 * sway;
    pose[LeftArm] = -pose[RightArm];
    pose[LeftForearm] = 24;
    pose[RightForearm] = -24;
    pose[Head] = 4;

    // Starts from the hovering pose and changes only the right arm and the neck, so the blend
    // leaves the other joints swaying.
    Angles waving = pose;
    waving[RightShoulder] = 150;
    waving[RightArm] = 50;
    waving[RightElbow] = 60;
    waving[RightForearm] = -36 + 26 * Wave(time, 0.55);
    waving[Neck] = -8;
    return Blend(pose, waving, waveShare);
}

} // namespace

MainModeAniController::MainModeAniController(QObject* parent) : Behaviour(parent)
{
    Listen(BLEController::Instance().ConnectedDevChangeEvent, [this](const QString&, const QString&, bool connected) {
        SetIsConnect(connected);
        // Restarts the cycles, so a new link begins with a wave: its pulse rises from time 0.
        m_time = 0;
    });
}

void MainModeAniController::Update()
{
    m_time += Clock::DeltaTime();
    // Moves on from wherever it is, so a link lost halfway through take-off reverses without a
    // jump: after 0.4 s the progress is 0.5, and landing takes 0.4 s again.
    m_flightProgress =
        std::clamp(m_flightProgress + (IsConnect() ? 1 : -1) * Clock::DeltaTime() / TakeOffSeconds, 0.0, 1.0);
    // Comes after the time and progress are advanced, so skipped updates make the motion coarser
    // but not slower.
    if (!m_pace.Due(Clock::Now()))
        return;
    const double waveShare = Pulse(m_time, 8, 2.8);
    const Angles pose = Blend(Standing(m_time), Hovering(m_time, waveShare), Ease(m_flightProgress));

    m_rig->SetPose({pose.begin(), pose.end()});
    SetFlight(Ease(m_flightProgress));
    // Bobs between 4 and 8 in full flight, in time with the sway of the limbs, and is 0 when
    // standing.
    SetLift(Flight() * (6 + 2 * Wave(m_time, 2.6)));
    // True for the last 0.14 s of every 3.7 s.
    SetBlinking(std::fmod(m_time, 3.7) > 3.56);
    // The eased pulse is above one half from 0.25 to 2.55 s of each 8 s cycle.
    SetWaving(IsConnect() && waveShare > 0.5);
}

} // namespace vorn

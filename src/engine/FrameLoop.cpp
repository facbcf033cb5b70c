/*
 * Advances a clock frame by frame and, in each frame, calls the registered behaviours and resumes
 * the waiting fibers. Step() does one frame, Advance() repeats it, and RunInRealTime() calls it
 * from a timer with the measured time. The lists own nothing: an object that goes away leaves an
 * empty entry, which the walks skip and a later step erases.
 */
#include "engine/FrameLoop.h"

#include "engine/Behaviour.h"

#include <cmath>

namespace vorn {
namespace {

// After a stall the missed ticks are dropped; making them all up would stall the next frame too.
constexpr double MaxTickBacklog = 0.5;

} // namespace

// The lists are walked by index throughout, because any step may add to them.

void FrameLoop::Step(double seconds)
{
    ++m_frameCount;
    m_clock.Advance(seconds);
    StartNewcomers();
    // A frame of 0.05 s runs two ticks of 0.02 and carries about 0.01 over to the next frame.
    m_untickedTime = std::min(m_untickedTime + seconds, MaxTickBacklog);
    for (; m_untickedTime >= FixedStep; m_untickedTime -= FixedStep)
        ForEachRunning(&Behaviour::FixedUpdate);
    ForEachRunning(&Behaviour::Update);
    ResumeRoutines(FramePhase::Update);
    ResumeRoutines(FramePhase::EndOfFrame);
    DeleteDestroyed();
}

void FrameLoop::Advance(double seconds)
{
    // Rounds to the nearest whole frame: 1 s makes 60 frames, 0.005 s makes none.
    for (auto frames = std::lround(seconds / FrameLength); frames > 0; --frames)
        Step();
}

void FrameLoop::RunInRealTime()
{
    m_timer.callOnTimeout([this] {
        const double seconds = static_cast<double>(m_sinceLastFrame.nsecsElapsed()) / 1e9;
        m_sinceLastFrame.start();
        // The wall clock can jump, as when the device has slept.
        m_clock.SetWallTime(QDateTime::currentDateTimeUtc().addMSecs(-qRound64(seconds * 1000)));
        Step(seconds);
    });
    m_sinceLastFrame.start();
    // The timer takes whole milliseconds, so 16.67 becomes 16. Step() gets the measured time, so
    // the clock doesn't drift by it.
    m_timer.start(static_cast<int>(FrameLength * 1000));
}

Subscription FrameLoop::HoldNewcomers()
{
    m_isHolding = true;
    return Subscription([this] {
        m_isHolding = false;
        for (Behaviour* behaviour : m_behaviours) {
            if (behaviour)
                behaviour->m_isHeld = false;
        }
    });
}

void FrameLoop::StopAllRoutines()
{
    for (std::size_t i = 0; i < m_fibers.size(); ++i)
        RoutineHandle(m_fibers[i]).Stop();
}

void FrameLoop::Add(Behaviour* behaviour)
{
    behaviour->m_isHeld = m_isHolding;
    m_behaviours.emplace_back(behaviour);
}

void FrameLoop::StartNewcomers()
{
    for (std::size_t i = 0; i < m_behaviours.size(); ++i) {
        Behaviour* behaviour = m_behaviours[i];
        // The exchange comes last, so that an inactive or held behaviour isn't marked as started
        // and gets its turn in a later frame.
        if (behaviour && behaviour->m_active && !behaviour->m_isHeld && !std::exchange(behaviour->m_started, true))
            behaviour->Start();
    }
}

void FrameLoop::ForEachRunning(void (Behaviour::*step)())
{
    // A behaviour added during this walk is reached but skipped, as it hasn't started yet.
    for (std::size_t i = 0; i < m_behaviours.size(); ++i) {
        Behaviour* behaviour = m_behaviours[i];
        if (behaviour && behaviour->m_active && behaviour->m_started)
            (behaviour->*step)();
    }
}

void FrameLoop::ResumeRoutines(FramePhase phase)
{
    // The count is taken beforehand: a fiber scheduled during the walk has just had its first step
    // and waits for a later pass.
    for (std::size_t i = 0, count = m_fibers.size(); i < count; ++i) {
        if (const auto fiber = m_fibers[i].lock())
            fiber->RunIfReady(phase);
    }
    std::erase_if(m_fibers, [](const auto& fiber) { return !RoutineHandle(fiber).IsRunning(); });
}

void FrameLoop::DeleteDestroyed()
{
    for (std::size_t i = 0; i < m_behaviours.size(); ++i) {
        // The copy turns null if a slot deletes the behaviour during the signal, and deleting null
        // does nothing.
        const QPointer<Behaviour> behaviour = m_behaviours[i];
        if (behaviour && behaviour->m_destroyed) {
            emit behaviour->aboutToBeDeleted();
            delete behaviour.data();
        }
    }
    std::erase(m_behaviours, nullptr);
}

} // namespace vorn

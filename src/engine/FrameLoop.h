#pragma once

#include "engine/AppWide.h"
#include "engine/Clock.h"
#include "engine/Event.h"
#include "engine/Fiber.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <vector>

namespace vorn {

class Behaviour;

/// Drives behaviours and routines. It never repaints: the window draws when something has changed.
class FrameLoop : public AppWide<FrameLoop> {
public:
    static constexpr double FixedStep = 0.02;
    static constexpr double FrameLength = 1.0 / 60;

    /// One frame: first-frame steps, fixed ticks, per-frame steps, routines, the end of the frame, deletions.
    void Step(double seconds = FrameLength);
    /// As many frames as fill `seconds`, at once.
    void Advance(double seconds);
    /// From now on Qt's event loop steps the frames, by the system's clock.
    void RunInRealTime();

    /// The behaviours made from now until the result is reset have their first frame only after that, as a scene that
    /// is loaded ahead of its activation.
    Subscription HoldNewcomers();

    qint64 FrameCount() const { return m_frameCount; }
    /// Ends every routine, so that none outlives the objects that it uses.
    void StopAllRoutines();

private:
    friend class Behaviour;
    friend class RoutineOwner;

    void Add(Behaviour* behaviour);
    void Schedule(const std::shared_ptr<Fiber>& fiber) { m_fibers.emplace_back(fiber); }

    void StartNewcomers();
    void ForEachRunning(void (Behaviour::*step)());
    void ResumeRoutines(FramePhase phase);
    void DeleteDestroyed();

    Clock m_clock;
    qint64 m_frameCount = 0;
    bool m_isHolding = false;
    double m_untickedTime = 0;
    std::vector<QPointer<Behaviour>> m_behaviours;
    std::vector<std::weak_ptr<Fiber>> m_fibers;
    QTimer m_timer;
    QElapsedTimer m_sinceLastFrame;
};

} // namespace vorn

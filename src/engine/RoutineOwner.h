#pragma once

#include "engine/Routine.h"

#include <vector>

namespace vorn {

/// Refers to one started routine. Safe to use after the routine has ended, and when empty.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Fiber> fiber) : m_fiber(std::move(fiber)) {}

    bool IsRunning() const;
    void Stop() const;

private:
    std::weak_ptr<Fiber> m_fiber;
};

/// Runs routines, which end with it. Declare it after the members that its routines use.
class RoutineOwner {
public:
    RoutineOwner() = default;
    RoutineOwner(const RoutineOwner&) = delete;
    RoutineOwner& operator=(const RoutineOwner&) = delete;
    ~RoutineOwner() { StopAll(); }

    /// Runs the routine's first step at once.
    RoutineHandle Start(Routine routine);
    /// Calls `action` once `seconds` have passed.
    RoutineHandle After(double seconds, std::function<void()> action);
    void StopAll();

private:
    std::vector<std::shared_ptr<Fiber>> m_fibers;
};

} // namespace vorn

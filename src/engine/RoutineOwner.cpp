/*
 * Starts routines as fibers and keeps them alive. The owner holds the shared pointers, while the
 * frame loop and the handles hold weak ones.
 */
#include "engine/RoutineOwner.h"

#include "engine/FrameLoop.h"

namespace vorn {
namespace {

Routine CallAfter(double seconds, std::function<void()> action)
{
    co_await Seconds(seconds);
    action();
}

} // namespace

bool RoutineHandle::IsRunning() const
{
    const auto fiber = m_fiber.lock();
    return fiber && fiber->IsAlive();
}

void RoutineHandle::Stop() const
{
    if (const auto fiber = m_fiber.lock())
        fiber->Stop();
}

RoutineHandle RoutineOwner::Start(Routine routine)
{
    std::erase_if(m_fibers, [](const auto& fiber) { return !fiber->IsAlive(); });
    const auto fiber = std::move(routine).IntoFiber();
    // Listed before its first step, so that a StopAll() called from within that step reaches this
    // fiber too.
    m_fibers.push_back(fiber);
    FrameLoop::Instance().Schedule(fiber);
    fiber->Run();
    return RoutineHandle(fiber);
}

RoutineHandle RoutineOwner::After(double seconds, std::function<void()> action)
{
    return Start(CallAfter(seconds, std::move(action)));
}

void RoutineOwner::StopAll()
{
    // The list is emptied first, because stopping a fiber destroys its locals, and their
    // destructors may call this owner again.
    for (const auto& fiber : std::exchange(m_fibers, {}))
        fiber->Stop();
}

} // namespace vorn

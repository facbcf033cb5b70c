/*
 * Steps a root coroutine together with those nested in it. Run() resumes whatever handle m_next
 * holds, until a resumed coroutine leaves none behind, either by parking itself or because the
 * root has ended.
 */
#include "engine/Fiber.h"

#include "engine/Log.h"

namespace vorn {

void Fiber::Run()
{
    if (m_running)
        return;
    // Resumed code may drop the last outside pointer to this fiber, which must outlast the loop.
    const auto keepAlive = shared_from_this();
    m_running = true;
    if (m_waiter)
        m_next = std::exchange(m_waiter, {});
    // Nested routines hand over through this loop, so that the stack stays flat however many of them run.
    while (m_next && !m_stopped)
        std::exchange(m_next, {}).resume();
    m_running = false;
    if (m_stopped || m_root.done())
        Stop();
}

void Fiber::RunIfReady(FramePhase phase)
{
    if (!m_stopped && m_waiter && m_phase == phase && m_isReady())
        Run();
}

void Fiber::Stop()
{
    m_stopped = true;
    // A coroutine can't be destroyed while it executes, so in mid-step only the flag is set, and
    // Run() calls back here after its loop.
    if (!m_running && m_root)
        std::exchange(m_root, {}).destroy();
}

void Fiber::Park(std::coroutine_handle<> waiter, FramePhase phase, std::function<bool()> isReady)
{
    m_waiter = waiter;
    m_phase = phase;
    m_isReady = std::move(isReady);
}

void Fiber::Fail()
{
    m_stopped = true;
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Write(LogType::Exception, QString::fromUtf8(error.what()));
    }
}

} // namespace vorn

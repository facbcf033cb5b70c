#pragma once

#include <coroutine>
#include <functional>
#include <memory>

namespace vorn {

enum class FramePhase { Update, EndOfFrame };

/// A started routine together with the routines nested in it. Only the engine's own classes use it.
class Fiber : public std::enable_shared_from_this<Fiber> {
public:
    explicit Fiber(std::coroutine_handle<> root) : m_root(root), m_next(root) {}
    Fiber(const Fiber&) = delete;
    Fiber& operator=(const Fiber&) = delete;
    ~Fiber() { Stop(); }

    /// Runs until the routine waits, ends or is stopped.
    void Run();
    void RunIfReady(FramePhase phase);
    /// A routine that is in the middle of a step finishes the step first.
    void Stop();
    bool IsAlive() const { return !m_stopped; }

    void ContinueWith(std::coroutine_handle<> next) { m_next = next; }
    void Park(std::coroutine_handle<> waiter, FramePhase phase, std::function<bool()> isReady);
    /// Logs the exception in flight and stops.
    void Fail();

private:
    std::coroutine_handle<> m_root;
    std::coroutine_handle<> m_next;
    std::coroutine_handle<> m_waiter;
    std::function<bool()> m_isReady;
    FramePhase m_phase = FramePhase::Update;
    bool m_running = false;
    bool m_stopped = false;
};

} // namespace vorn

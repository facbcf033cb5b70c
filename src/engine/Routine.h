#pragma once

#include "engine/Fiber.h"

#include <optional>
#include <utility>

namespace vorn {

namespace detail {

struct PromiseBase {
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept
    {
        fiber->ContinueWith(caller);
        return {};
    }
    void unhandled_exception() const { fiber->Fail(); }

    Fiber* fiber = nullptr;
    std::coroutine_handle<> caller;
};

template <class T>
struct PromiseResult {
    void return_value(T result) { value = std::move(result); }
    T Take() { return std::move(*value); }

    std::optional<T> value;
};

template <>
struct PromiseResult<void> {
    void return_void() const {}
    void Take() const {}
};

} // namespace detail

/// A coroutine on the frame loop. It does nothing until an owner starts it or another routine awaits it. Stopping
/// it destroys its locals, so scoped objects clean up after it. Take parameters by value: a reference would dangle.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::PromiseBase, detail::PromiseResult<T> {
        promise_type() {} // Not an aggregate, or it would be filled from the coroutine's arguments.
        Task get_return_object() { return Task(Handle::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    ~Task()
    {
        if (m_handle)
            m_handle.destroy();
    }

    std::shared_ptr<Fiber> IntoFiber() &&
    {
        auto fiber = std::make_shared<Fiber>(m_handle);
        std::exchange(m_handle, {}).promise().fiber = fiber.get();
        return fiber;
    }

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> caller)
    {
        m_handle.promise().caller = caller;
        m_handle.promise().fiber = caller.promise().fiber;
        caller.promise().fiber->ContinueWith(m_handle);
    }
    T await_resume() { return m_handle.promise().Take(); }

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit Task(Handle handle) : m_handle(handle) {}

    Handle m_handle;
};

using Routine = Task<void>;

/// What a routine awaits to pause. Made by the functions below.
class [[nodiscard]] Wait {
public:
    Wait(FramePhase phase, std::function<bool()> isOver) : m_phase(phase), m_isOver(std::move(isOver)) {}

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter)
    {
        waiter.promise().fiber->Park(waiter, m_phase, std::move(m_isOver));
    }
    void await_resume() const {}

private:
    FramePhase m_phase;
    std::function<bool()> m_isOver;
};

Wait Seconds(double seconds);
Wait Frames(int count);
Wait NextFrame();
Wait EndOfFrame();

// GCC 12 miscompiles a co_await that is the condition of an `if` or a loop, and one whose expression holds a braced
// list or a lambda that captures by value. Give the result, the list or the lambda a name first.

/// Tests the condition at once and then on every frame.
Routine Until(std::function<bool()> condition);
/// The same, but gives up once more than `timeout` seconds have passed. Yields whether the condition holds.
Task<bool> Until(std::function<bool()> condition, double timeout);

} // namespace vorn

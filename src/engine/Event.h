#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vorn {

/// Keeps a handler subscribed for as long as it lives. It may outlive the event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : m_cancel(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : m_cancel(std::exchange(other.m_cancel, {})) {}
    Subscription& operator=(Subscription other) noexcept
    {
        m_cancel.swap(other.m_cancel);
        return *this;
    }
    ~Subscription()
    {
        if (m_cancel)
            m_cancel();
    }

    void Reset() { *this = {}; }

private:
    std::function<void()> m_cancel;
};

/// A multicast callback. Handlers run in the order in which they were added. One that is added during a raise waits
/// for the next; one that is removed during a raise is not called. A handler may destroy the event.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event()
    {
        for (const auto& slot : m_slots)
            slot->subscribed = false;
    }

    Subscription Subscribe(Handler handler)
    {
        std::erase_if(m_slots, [](const auto& slot) { return !slot->subscribed; });
        const std::weak_ptr<Slot> weak = m_slots.emplace_back(std::make_shared<Slot>(Slot{std::move(handler)}));
        return Subscription([weak] {
            if (const auto slot = weak.lock())
                slot->subscribed = false;
        });
    }

    void Raise(Args... args) const
    {
        const auto snapshot = m_slots;
        for (const auto& slot : snapshot) {
            if (slot->subscribed)
                slot->handler(args...);
        }
    }

private:
    struct Slot {
        Handler handler;
        bool subscribed = true;
    };

    std::vector<std::shared_ptr<Slot>> m_slots;
};

} // namespace vorn

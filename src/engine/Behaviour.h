#pragma once

#include "engine/Event.h"
#include "engine/RoutineOwner.h"

#include <QObject>

namespace vorn {

/// An object that the frame loop drives. Its constructor is its creation step and its destructor its last.
/// It is active while its own switch is on and its parent, if that is a behaviour, is active.
class Behaviour : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool active READ IsActive NOTIFY activeChanged)

public:
    explicit Behaviour(QObject* parent = nullptr);

    bool IsActive() const { return m_active; }
    /// Becoming inactive ends the object's routines.
    void SetActive(bool on);

    /// Deactivates the object at once and deletes it at the end of the frame. For objects made with `new`.
    void Destroy();
    bool IsDestroyed() const { return m_destroyed; }

    /// An inactive object starts nothing.
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle After(double seconds, std::function<void()> action);
    void StopAllRoutines() { m_routines.StopAll(); }

signals:
    void activeChanged();
    /// The end of the frame after `Destroy` has come; the object is still whole.
    void aboutToBeDeleted();

protected:
    /// On the first frame that finds the object active, and not held back (`FrameLoop::HoldNewcomers`).
    virtual void Start() {}
    virtual void Update() {}
    /// Every `FrameLoop::FixedStep` seconds.
    virtual void FixedUpdate() {}
    /// On changes only: a new object is active without a call.
    virtual void OnEnable() {}
    virtual void OnDisable() {}

    /// Subscribes for the rest of the object's life, active or not.
    template <class... Args>
    void Listen(Event<Args...>& event, typename Event<Args...>::Handler handler)
    {
        m_subscriptions.push_back(event.Subscribe(std::move(handler)));
    }
    template <class... Args, class Self, class... Params>
    void Listen(Event<Args...>& event, void (Self::*method)(Params...))
    {
        Listen(event, std::bind_front(method, static_cast<Self*>(this)));
    }

private:
    friend class FrameLoop;

    void RefreshActive();

    bool m_on = true;
    bool m_active = true;
    bool m_started = false;
    bool m_isHeld = false;
    bool m_destroyed = false;
    std::vector<Subscription> m_subscriptions;
    RoutineOwner m_routines;
};

} // namespace vorn

/*
 * Registers objects with the frame loop and works out whether each is active from its own switch,
 * its destroyed flag and its parent. Every change of these goes through RefreshActive, which
 * passes it down the tree.
 */
#include "engine/Behaviour.h"

#include "engine/FrameLoop.h"

namespace vorn {

Behaviour::Behaviour(QObject* parent) : QObject(parent)
{
    FrameLoop::Instance().Add(this);
    // Makes a new child of an inactive parent inactive at once. During construction the virtual
    // hooks resolve to the empty ones here, not to a subclass's.
    RefreshActive();
}

void Behaviour::SetActive(bool on)
{
    m_on = on;
    RefreshActive();
}

void Behaviour::Destroy()
{
    m_destroyed = true;
    // Ends event handling now, ahead of OnDisable and the later deletion.
    m_subscriptions.clear();
    RefreshActive();
}

RoutineHandle Behaviour::StartRoutine(Routine routine)
{
    return m_active ? m_routines.Start(std::move(routine)) : RoutineHandle();
}

RoutineHandle Behaviour::After(double seconds, std::function<void()> action)
{
    return m_active ? m_routines.After(seconds, std::move(action)) : RoutineHandle();
}

void Behaviour::RefreshActive()
{
    const auto* owner = qobject_cast<Behaviour*>(parent());
    const bool active = m_on && !m_destroyed && (!owner || owner->m_active);
    if (active == m_active)
        return;
    // Set before the hooks and the children run: the children read it from their parent, and
    // OnDisable can no longer start a routine.
    m_active = active;
    if (active) {
        OnEnable();
    } else {
        StopAllRoutines();
        OnDisable();
    }
    for (Behaviour* child : findChildren<Behaviour*>(Qt::FindDirectChildrenOnly))
        child->RefreshActive();
    emit activeChanged();
}

} // namespace vorn

#include "engine/RoutineStepManager.h"

namespace vorn {

void RoutineStepManager::DoWork()
{
    if (!m_currentWork) {
        if (m_routineQueue.empty())
            return;
        m_currentWork = std::move(m_routineQueue.front());
        m_routineQueue.pop_front();
    }
    m_currentWork->Run();
    if (!m_currentWork->IsAlive())
        m_currentWork.reset();
}

void RoutineStepManager::Update()
{
    // A step goes through a wait as if it were over, but a routine that is back at a wait that hasn't come after
    // that is polling for what can't change before the next frame, so the catch-up ends there.
    std::shared_ptr<Fiber> pastAWait;
    while (m_routineQueue.size() > 30) {
        if (m_currentWork && m_currentWork->IsWaiting(FramePhase::Update)) {
            if (m_currentWork == pastAWait)
                break;
            pastAWait = m_currentWork;
        }
        DoWork();
    }
    if (m_routineQueue.size() > 20)
        DoWork();
    if (m_routineQueue.size() > 10)
        DoWork();
    DoWork();
}

} // namespace vorn

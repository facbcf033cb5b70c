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
    while (m_routineQueue.size() > 30)
        DoWork();
    if (m_routineQueue.size() > 20)
        DoWork();
    if (m_routineQueue.size() > 10)
        DoWork();
    DoWork();
}

} // namespace vorn

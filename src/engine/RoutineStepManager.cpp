/*
 * Runs queued fibers strictly one after another: DoWork() steps the current one and takes the next
 * only when that has ended.
 */
#include "engine/RoutineStepManager.h"

namespace vorn {

void RoutineStepManager::DoWork()
{
    if (!mCurrentWork) {
        if (mRoutineQueue.empty())
            return;
        mCurrentWork = std::move(mRoutineQueue.front());
        mRoutineQueue.pop_front();
    }
    mCurrentWork->Run();
    if (!mCurrentWork->IsAlive())
        mCurrentWork.reset();
}

void RoutineStepManager::Update()
{
    for (int step = 0; mRoutineQueue.size() > 30 && step < CatchUpBudget; ++step)
        DoWork();
    // The checks add up: with 25 queued, three steps are taken, with 15 two and with 5 one.
    if (mRoutineQueue.size() > 20)
        DoWork();
    if (mRoutineQueue.size() > 10)
        DoWork();
    DoWork();
}

} // namespace vorn

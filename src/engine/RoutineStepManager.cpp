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
    // A step goes through a wait as if it were over, but a routine that is back at a wait that hasn't come after
    // that is polling for what can't change before the next frame, so the catch-up ends there.
    std::shared_ptr<Fiber> pastAWait;
    while (mRoutineQueue.size() > 30) {
        if (mCurrentWork && mCurrentWork->IsWaiting(FramePhase::Update)) {
            if (mCurrentWork == pastAWait)
                break;
            pastAWait = mCurrentWork;
        }
        DoWork();
    }
    if (mRoutineQueue.size() > 20)
        DoWork();
    if (mRoutineQueue.size() > 10)
        DoWork();
    DoWork();
}

} // namespace vorn

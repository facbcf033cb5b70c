#pragma once

#include "engine/AppWide.h"
#include "engine/Behaviour.h"

#include <deque>

namespace vorn {

/// Works through a queue of routines, a few steps a frame, faster when the queue is long. A step ends at any wait,
/// which is not waited for; catching up takes a routine through one wait a frame.
class RoutineStepManager : public Behaviour, public AppWide<RoutineStepManager> {
public:
    void EnqueueWork(Routine routine) { mRoutineQueue.push_back(std::move(routine).IntoFiber()); }
    void DoWork();

protected:
    void Update() override;

private:
    std::deque<std::shared_ptr<Fiber>> mRoutineQueue;
    std::shared_ptr<Fiber> mCurrentWork;
};

} // namespace vorn

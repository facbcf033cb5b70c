#pragma once

#include "engine/AppWide.h"
#include "engine/Behaviour.h"

#include <deque>

namespace vorn {

/// Works through a queue of routines, a few steps a frame, and catches up within the frame when the queue is long. A
/// step ends at any wait, which is not waited for.
class RoutineStepManager : public Behaviour, public AppWide<RoutineStepManager> {
public:
    /// The most steps that catching up takes in a frame, so that a routine that never ends can't hold up the frame. A
    /// routine of ten waits takes eleven steps, so this is some twenty-seven of them.
    static constexpr int CatchUpBudget = 300;

    void EnqueueWork(Routine routine) { mRoutineQueue.push_back(std::move(routine).IntoFiber()); }
    void DoWork();

protected:
    void Update() override;

private:
    std::deque<std::shared_ptr<Fiber>> mRoutineQueue;
    std::shared_ptr<Fiber> mCurrentWork;
};

} // namespace vorn

/*
 * Drives the frame loop by hand, so routines, behaviours, events, countdowns and the step queue
 * are tested without real time passing. Most tests write what happens into a shared list of steps
 * and compare the whole list, which checks the order and also that nothing else ran. Several of
 * them pull an object away while its own callback is running.
 */
#include "engine/CountDownMgr.h"
#include "engine/FrameLoop.h"
#include "engine/RoutineHost.h"
#include "engine/RoutineStepManager.h"
#include "support/LogSpy.h"

#include <QScopeGuard>

#include <gmock/gmock.h>

namespace vorn {
namespace {

using testing::ElementsAre;

class Engine : public testing::Test {
protected:
    // The guard writes "cleaned" however the routine ends, so "cleaned" without "went on" means
    // that it was stopped or threw. The action is taken by value because the routine outlives this
    // call, and a reference to a temporary would dangle.
    Routine Run(std::function<void()> action)
    {
        const auto cleanUp = qScopeGuard([this] { steps << "cleaned"; });
        co_await NextFrame();
        action();
        co_await NextFrame();
        steps << "went on";
    }

    FrameLoop loop;
    QStringList steps;
    // Declared last and so destroyed first: routines that it still stops can write to the steps.
    RoutineOwner owner;
};

struct Probe : Behaviour {
    explicit Probe(QStringList& log, QObject* parent = nullptr) : Behaviour(parent), steps(log) {}
    ~Probe() override { steps << "deleted"; }
    void Start() override { steps << "start"; }
    void Update() override { steps << "update"; }
    void FixedUpdate() override { ++ticks; }
    void OnDisable() override { steps << "disable"; }

    QStringList& steps;
    int ticks = 0;
};

TEST_F(Engine, RoutinesWaitForFramesTimeConditionsAndEachOther)
{
    bool flag = false;
    // Needs a name, since the running routine reaches its captures through this object.
    const auto routine = [&]() -> Routine {
        co_await EndOfFrame();
        steps << QString("end of %1").arg(loop.FrameCount());
        co_await Frames(3);
        steps << QString("frame %1").arg(loop.FrameCount());
        co_await Seconds(0.5);
        steps << QString("frame %1").arg(loop.FrameCount());
        const bool early = co_await Until([&] { return flag; }, 1);
        const bool late = co_await Until([&] { return flag; }, 5);
        steps << QString("%1 %2").arg(early).arg(late);
    };
    // At 60 frames a second, the end of frame 1 plus three frames is frame 4, and half a second
    // more is frame 34. The first Until gives up after its second, and the other is still within
    // its five when the flag is set.
    const RoutineHandle handle = owner.Start(routine());
    loop.Advance(3);
    EXPECT_TRUE(handle.IsRunning());
    flag = true;
    loop.Step();
    EXPECT_THAT(steps, ElementsAre("end of 1", "frame 4", "frame 34", "0 1"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Engine, ARoutineMayStopItselfOrDestroyItsOwner)
{
    // The handle is assigned before the action reads it, because Run first waits for a frame.
    RoutineHandle self = owner.Start(Run([&] { self.Stop(); }));
    auto doomed = std::make_unique<RoutineOwner>();
    doomed->Start(RoutineHost::RunWrapped(Run([&] { doomed.reset(); })));
    // Stands in the owner that its neighbour destroys, so it is cleaned up without running its
    // action.
    doomed->Start(Run([&] { steps << "sibling ran"; }));
    loop.Advance(1);
    EXPECT_THAT(steps, ElementsAre("cleaned", "cleaned", "cleaned"));
}

TEST_F(Engine, AnExceptionEndsOnlyItsRoutine)
{
    const LogSpy log;
    owner.Start(RoutineHost::RunWrapped(Run([] { throw std::runtime_error("broken"); })));
    owner.Start(Run([] {}));
    loop.Advance(1);
    // The first "cleaned" is the routine that threw, and the other one goes on in the same frame.
    EXPECT_THAT(steps, ElementsAre("cleaned", "went on", "cleaned"));
    EXPECT_EQ(log.Count("broken"), 1);
}

TEST_F(Engine, ABehaviourLivesByItsParent)
{
    auto* parent = new Behaviour;
    parent->SetActive(false);
    // Owned by its parent, which deletes it. An inactive parent also keeps it from starting.
    auto* probe = new Probe(steps, parent);
    loop.Step();
    EXPECT_TRUE(steps.isEmpty());

    parent->SetActive(true);
    probe->StartRoutine(Run([] {}));
    loop.Step();
    parent->Destroy();
    // Destroy takes effect with a later step, so the probe still exists here but accepts no
    // routine. The refused one leaves no "cleaned", as its body never began.
    EXPECT_FALSE(probe->StartRoutine(Run([] {})).IsRunning());
    loop.Step();
    EXPECT_THAT(steps, ElementsAre("start", "update", "cleaned", "disable", "deleted"));
}

TEST_F(Engine, TicksFiftyTimesASecondAndDropsTheBacklogOfAStall)
{
    Probe probe(steps);
    // 500 ticks take 10 seconds, and the extra hundredth, half a tick, absorbs rounding.
    loop.Advance(10.01);
    EXPECT_EQ(probe.ticks, 500);
    // An hour in one frame would be 180,000 ticks, of which at most 25 may run.
    loop.Step(3600);
    EXPECT_LE(probe.ticks, 525);
}

TEST_F(Engine, HandlersMayChangeOrDestroyTheEventThatCallsThem)
{
    auto event = std::make_unique<Event<int>>();
    Subscription removed;
    Subscription added;
    // Round 1 removes the second handler before its turn and adds another, which is first called
    // in round 2. Round 3 destroys the event before that one's turn, so "added 2" is the only
    // step.
    const Subscription first = event->Subscribe([&](int round) {
        removed.Reset();
        if (round == 1)
            added = event->Subscribe([&](int seen) { steps << QString("added %1").arg(seen); });
        if (round == 3)
            event.reset();
    });
    removed = event->Subscribe([&](int) { steps << "removed"; });
    for (int round = 1; round <= 3; ++round)
        event->Raise(round);
    EXPECT_THAT(steps, ElementsAre("added 2"));
}

TEST_F(Engine, CountDownsReportWholeSecondsAndEndOnce)
{
    CountDownMgr timers;
    timers.CreateCountDown(
        3, 1, [&](const QString& left) { steps << left; }, [&] { steps << "end"; });
    // Removed with false, a countdown doesn't call its end handler.
    timers.RemoveCountDown(timers.CreateCountDown(1, 1, [&] { steps << "removed"; }), false);
    // Removes itself from inside its own callback, which mustn't disturb the others.
    const int endless = timers.CreateCountDown(1, [&](const QString&) { timers.RemoveCountDown(endless, true); });
    loop.Advance(5);
    EXPECT_THAT(steps, ElementsAre("2", "1", "0", "end"));
}

TEST_F(Engine, TheStepQueueCatchesUpWhenItIsLong)
{
    struct Row {
        int routines;
        /// Each for a second, which the queue doesn't wait for.
        int waits;
        int doneInAFrame;
    };
    // Down to 30, then up to three more steps.
    for (const Row row : {Row{35, 0, 5 + 3}, Row{60, 2, 30}}) {
        RoutineStepManager queue;
        int done = 0;
        const auto work = [&](int waits) -> Routine {
            for (int wait = 0; wait < waits; ++wait)
                co_await Seconds(1);
            ++done;
        };
        for (int i = 0; i < row.routines; ++i)
            queue.EnqueueWork(work(row.waits));
        loop.Step();
        EXPECT_EQ(done, row.doneInAFrame) << row.routines;
    }
}

TEST_F(Engine, TheStepQueueCatchesUpWithinTheFrame)
{
    RoutineStepManager queue;
    bool isReady = false;
    int polls = 0;
    int done = 0;
    // The limit only ends the test when the catch-up would never end.
    const auto polling = [&]() -> Routine {
        const auto ready = [&] { return isReady || ++polls > 2 * RoutineStepManager::CatchUpBudget; };
        co_await Until(ready);
        ++done;
    };
    const auto waiting = [&]() -> Routine {
        co_await Seconds(1);
        ++done;
    };
    // Goes in first, so the others wait behind it and bring the queue above 30, where catching up
    // begins.
    queue.EnqueueWork(polling());
    for (int i = 0; i < 35; ++i)
        queue.EnqueueWork(waiting());
    loop.Step();
    // Nothing overtakes a routine that isn't ready.
    EXPECT_EQ(done, 0);
    EXPECT_LE(polls, RoutineStepManager::CatchUpBudget + 3);

    // Each of the others takes two steps, the first to its wait.
    isReady = true;
    loop.Step();
    EXPECT_EQ(done, 1 + 4 + 2);
}

} // namespace
} // namespace vorn

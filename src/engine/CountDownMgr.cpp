/*
 * Runs countdowns by frame time and calls back at intervals and at the end. Update advances each
 * one, collects those that have run out and removes them after the loop, which calls their end
 * callbacks in order of creation.
 */
#include "engine/CountDownMgr.h"

#include "engine/Clock.h"

#include <cmath>
#include <limits>

namespace vorn {

bool CountDown::FuncRate()
{
    // A countdown created with no time ends on its first update without a rate callback.
    if (countDown <= 0)
        return false;
    const auto frameLength = static_cast<float>(Clock::DeltaTime());
    waitTime += frameLength;
    countDown -= frameLength;
    if (waitTime >= rate) {
        // Restarts from zero and drops the excess: with a rate of 1 and frames of 0.4 s, calls
        // come every 1.2 s. As waitTime starts at the rate, the first frame already calls.
        waitTime = 0;
        // Called on a copy, since the callback may remove its own countdown.
        if (const RateCallback callback = funcRate)
            callback(QString::number(std::max(0.0F, std::trunc(countDown)), 'f', 0));
    }
    return countDown > 0;
}

void CountDown::FuncEnd() const
{
    if (funcEnd)
        funcEnd();
}

void CountDown::Dispose()
{
    // A snapshot in Update may still hold this object, so its callbacks are emptied to keep a
    // removed countdown silent.
    funcRate = {};
    funcEnd = {};
}

int CountDownMgr::CreateCountDown(float countDown, float rate, CountDown::RateCallback funcRate,
                                  CountDown::EndCallback funcEnd)
{
    const int id = ++idSum;
    countDownDic[id] =
        std::make_shared<CountDown>(CountDown{id, countDown, rate, std::move(funcRate), std::move(funcEnd)});
    return id;
}

int CountDownMgr::CreateCountDown(float countDown, float rate, CountDown::EndCallback funcEnd)
{
    return CreateCountDown(countDown, rate, {}, std::move(funcEnd));
}

int CountDownMgr::CreateCountDown(float rate, CountDown::RateCallback funcRate)
{
    // At this size a float does not change when a frame length is subtracted, so the time never
    // runs out.
    return CreateCountDown(std::numeric_limits<float>::max(), rate, std::move(funcRate), {});
}

void CountDownMgr::RemoveCountDown(int id, bool doFuncEnd)
{
    // Taken out of the map before the end callback runs, so a callback that removes the same id
    // finds nothing and returns, and its own function is not cleared while it runs.
    const auto entry = countDownDic.extract(id);
    if (!entry)
        return;
    if (doFuncEnd)
        entry.mapped()->FuncEnd();
    entry.mapped()->Dispose();
}

void CountDownMgr::Update()
{
    std::vector<int> ended;
    // Callbacks may add or remove countdowns, so the loop walks a copy that also keeps the objects
    // alive. One added now is first counted in the next frame.
    const auto snapshot = countDownDic;
    for (const auto& [id, countDown] : snapshot) {
        if (!countDown->FuncRate())
            ended.push_back(countDown->ID());
    }
    for (const int id : ended)
        RemoveCountDown(id, true);
}

} // namespace vorn

#pragma once

#include "engine/AppWide.h"
#include "engine/Behaviour.h"

#include <map>

namespace vorn {

struct CountDown {
    /// Receives the whole seconds that remain.
    using RateCallback = std::function<void(const QString&)>;
    using EndCallback = std::function<void()>;

    int ID() const { return id; }
    /// Counts one frame. Returns whether time remains.
    bool FuncRate();
    void FuncEnd() const;
    void Dispose();

    int id = 0;
    float countDown = 0;
    float rate = 0;
    RateCallback funcRate;
    EndCallback funcEnd;
    float waitTime = rate;
};

class CountDownMgr : public Behaviour, public AppWide<CountDownMgr> {
public:
    int CreateCountDown(float countDown, float rate, CountDown::RateCallback funcRate, CountDown::EndCallback funcEnd);
    int CreateCountDown(float countDown, float rate, CountDown::EndCallback funcEnd);
    /// Runs until it is removed.
    int CreateCountDown(float rate, CountDown::RateCallback funcRate);
    void RemoveCountDown(int id, bool doFuncEnd);

protected:
    void Update() override;

private:
    std::map<int, std::shared_ptr<CountDown>> countDownDic; // ids rise, so this is also the order of creation
    int idSum = 0;
};

} // namespace vorn

#pragma once

#include "engine/FrameLoop.h"
#include "link/ActionUploader.h"
#include "link/BLEController.h"
#include "link/LinkUi.h"
#include "sim/robot/SimCentral.h"

namespace vorn {

/// Notes what the link asks of the user interface.
struct RecordingLinkUi : LinkUi {
    void SetWaitingShown(bool shown) override { isWaiting = shown; }
    void ShowFailure(Outcome outcome) override { failures.push_back(outcome); }
    void ConfirmFlightAction(std::function<void(bool)> answer) override { question = std::move(answer); }

    bool isWaiting = false;
    std::vector<Outcome> failures;
    std::function<void(bool)> question;
};

/// The robot link on the simulated robot, without the rest of the app.
struct SimLink {
    SimLink() { link.Init(); }

    /// Steps frames until the condition holds, for at most `seconds`.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 60)
    {
        for (const double end = Clock::Now() + seconds; !condition() && Clock::Now() < end;)
            loop.Step();
        return condition();
    }

    /// Whether the connection sequence succeeds.
    bool Connect()
    {
        std::optional<bool> result;
        const Subscription changes = link.ConnectedDevChangeEvent.Subscribe(
            [&](const QString&, const QString&, bool isConnected) { result = isConnected; });
        link.ConnectDevice(SimRobot::Address, SimRobot::Name);
        RunUntil([&] { return result.has_value(); });
        return result.value_or(false);
    }

    /// Starts a task, which leaves its value in `result`.
    template <class T>
    RoutineHandle Start(Task<T> task, std::optional<T>& result)
    {
        return routines.Start(Store(std::move(task), &result));
    }

    FrameLoop loop;
    RecordingLinkUi ui;
    SimRobot robot;
    SimCentral central{robot};
    BLEController link{central};
    ActionUploader uploader{link};
    RoutineOwner routines;

private:
    template <class T>
    static Routine Store(Task<T> task, std::optional<T>* result)
    {
        *result = co_await task;
    }
};

} // namespace vorn

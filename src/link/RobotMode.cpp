/*
 * Moves the robot into and out of a mode in which a screen can work with it. Entering subscribes
 * to the replies first, then closes the microphone and repeats the request until a pose and its
 * one-byte confirmation have both arrived. Leaving sends a halt command and opens the microphone
 * again.
 */
#include "link/RobotMode.h"

#include "engine/Log.h"
#include "link/BLEController.h"
#include "link/LinkUi.h"

namespace vorn {

Task<Bytes> EnterRobotMode(ModeRequest request)
{
    BLEController& link = BLEController::Instance();
    const WaitingScope waiting;

    // The robot answers with its pose and then with a single byte, which confirms the mode.
    std::optional<Bytes> pose;
    bool isConfirmed = false;
    auto& replies = request.command == CommandType::InGame ? link.InGameStart : link.InEditorStart;
    const Subscription subscription = replies.Subscribe([&](const BLECommand& reply) {
        const bool leads = request.confirmsBehindAnyReply ? reply.Data.size() != 1 : reply.Data.size() > 1;
        // A single byte that arrives before a pose matches neither branch and is dropped.
        if (!pose && leads)
            pose = reply.Data;
        else if (pose && reply.Data.size() == 1 && !std::exchange(isConfirmed, true))
            Log::Info(request.poseLogPrefix + JoinDecimal(*pose));
    });
    // Drops a pose that is still unconfirmed. A confirmed one stays, so `pose` has a value
    // whenever the loop ends.
    const auto forgetReplies = [&] {
        if (!isConfirmed)
            pose.reset();
    };

    link.Send(CommandType::CloseMicrophone);
    co_await Seconds(0.5);
    forgetReplies();
    if (!request.startLogLine.isEmpty())
        Log::Info(request.startLogLine);
    while (!isConfirmed) {
        // Without this option, a pose left from the previous request cannot pair with a
        // confirmation of the next one.
        if (!request.keepsEarlierReplies) {
            co_await NextFrame();
            forgetReplies();
        }
        link.Send(request.command);
        co_await Seconds(2);
    }
    co_return *pose;
}

Routine LeaveRobotMode(double firstWait, CommandType halt)
{
    BLEController& link = BLEController::Instance();
    const WaitingScope waiting;
    co_await Seconds(firstWait);
    link.Send(halt);
    co_await Seconds(1);
    link.Send(CommandType::OpenMicrophone);
}

} // namespace vorn

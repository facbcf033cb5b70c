/*
 * Sends the command first, then has the app's host keep a WaitingScope alive for half a second.
 */
#include "actions/control/ControlCommand.h"

#include "engine/RoutineHost.h"
#include "link/BLEController.h"
#include "link/LinkUi.h"

namespace vorn {
namespace {

Routine WaitPointFiveSecons()
{
    const WaitingScope waiting;
    co_await Seconds(0.5);
}

} // namespace

void SendAndPause(CommandType type, Bytes data)
{
    BLEController::Instance().Send(type, std::move(data));
    RoutineHost::Run(WaitPointFiveSecons());
}

} // namespace vorn

/*
 * Brings a fresh link to the point where the robot counts as connected: handshake, two lists of
 * action names, then device information. CheckBleConnecting runs the stages in that order and
 * either announces the robot or disconnects. The stages share InitializePhase_Robot: reply
 * handlers, subscribed only while their stage runs, move it forward, and ReachPhase waits for it
 * to change or for the link to go.
 */
#include "link/BLEController.h"

#include "engine/Log.h"
#include "link/LinkUi.h"
#include "link/RobotText.h"

namespace vorn {
namespace {

constexpr int MaxTimeouts = 3;
constexpr double HandshakeTimeout = 1;
constexpr double NameListTimeout = 5;
constexpr std::uint8_t EndOfList = 0xFC;

} // namespace

Routine BLEController::CheckBleConnecting()
{
    bool isReady = co_await ShakeHands();
    if (isReady)
        isReady = co_await ReadActionNames();
    if (isReady)
        co_await GetRobotInfos_Robot();

    // The link is tested again because the information stage reports no result and may have lost
    // it. The event gets copies, so a handler that changes the members can't alter its arguments.
    if (isReady && m_isConnected)
        ConnectedDevChangeEvent.Raise(QString(_devAddress), QString(_devName), true);
    else
        DisConnect();
}

Task<bool> BLEController::ShakeHands()
{
    Log::Info("Connection: handshake");
    const WaitingScope waiting;
    const Subscription replies = ReciveHandShakeEvent.Subscribe([this](int model) { ReciveHandShake(model); });
    // Three tries of one second each. A late answer to an earlier try still counts, since the
    // phase isn't reset between them. The phase must be Linked on entry, or ReciveHandShake won't
    // advance it.
    for (int timeouts = 0; timeouts < MaxTimeouts && m_isConnected; ++timeouts) {
        Send(CommandType::HandShake);
        const bool isGreeted = co_await ReachPhase(Phase::Greeted, HandshakeTimeout);
        if (isGreeted)
            co_return true;
        if (m_isConnected)
            Log::Warning(QString("%1----True").arg(static_cast<int>(InitializePhase_Robot)));
    }
    Log::Info("##############  握 手 CheckBleConnecting #########################  InitializePhase_Robot 为：" +
              QString::number(static_cast<int>(InitializePhase_Robot)));
    Log::Info(m_isConnected ? "##############  RobotDevice不为空 ########################  "
                            : "##############  RobotDevice为空 ########################  ");
    co_return false;
}

Task<bool> BLEController::ReadActionNames()
{
    Log::Info("Connection: action names");
    const WaitingScope waiting;
    const Subscription names =
        FolderActionNamesReciveEvent.Subscribe([this](const Bytes& name) { FolderUserActionNamesRecive(name); });
    const Subscription ends =
        ActionNameReciveDoneEvent.Subscribe([this](const Bytes& data) { ActionNameReciveDone(data); });
    // Both keys exist before the first name arrives, so listeners to the change event find both
    // folders while only one is being read.
    constexpr std::array Folders{ActionType::Land, ActionType::Rack};
    for (const ActionType folder : Folders)
        UserActionNamesDic.try_emplace(folder);

    // Two timeouts on the first list leave the second list none to spare: its first timeout makes
    // three and ends the sequence.
    int timeouts = 0; // one budget for both lists
    for (const ActionType folder : Folders) {
        // Without this the second round would still see ListEnded from the first and finish before
        // a name had come.
        InitializePhase_Robot = Phase::Greeted;
        // Set before the request, because incoming names are filed under this folder.
        _actionType = folder;
        for (;;) {
            // Drops what an unfinished try left, which would otherwise be listed twice.
            UserActionNamesDic[folder].clear();
            Send(CommandType::GetFolderActionNames, GetDataBytes(ActionDirectory(folder).chopped(1)));
            const bool hasEnded = co_await ReachPhase(Phase::ListEnded, NameListTimeout);
            if (hasEnded)
                break;
            if (!m_isConnected || ++timeouts == MaxTimeouts)
                co_return false;
        }
    }
    co_return true;
}

// Waits for no answer; the replies arrive through Dispatch. The pauses only space the requests,
// about 1.3 seconds in all.
Routine BLEController::GetRobotInfos_Robot()
{
    Log::Info("Connection: robot information");
    const WaitingScope waiting;
    co_await NextFrame();
    Send(CommandType::CheckDevicesMsg);
    co_await Seconds(0.3);
    Send(CommandType::States);
    co_await Seconds(0.5);
    Send(CommandType::CheckDevicesMsg);
    co_await Seconds(0.5);
    Send(CommandType::SwitchToBackups, {0});
    // After a lost link, the scan that runs is the one looking for the robot again.
    if (m_isConnected)
        StopScan();
}

// False means a timeout or a lost link; callers look at m_isConnected to tell which.
Task<bool> BLEController::ReachPhase(Phase phase, double timeout)
{
    co_await Until([&] { return InitializePhase_Robot == phase || !m_isConnected; }, timeout);
    co_return m_isConnected && (InitializePhase_Robot == phase);
}

void BLEController::ReciveHandShake(int model)
{
    Log::Info("#################### ReciveHandShake 执行 ########################  address 为：model为：" +
              QString::number(model));
    if (!m_isConnected)
        return;
    Log::Info("#################### ReciveHandShake 执行222222222 ########################");
    // A repeated reply in a later phase changes nothing, so it can't throw the name lists back.
    if (InitializePhase_Robot == Phase::Linked)
        InitializePhase_Robot = Phase::Greeted;
}

void BLEController::FolderUserActionNamesRecive(const Bytes& name)
{
    Log::Info("指定文件夹的一个动作名:");
    if (name.empty())
        return;
    UserActionNamesDic[_actionType] << DecodeRobotText(name);
    ActionNameDicChangeEvent.Raise(UserActionNamesDic);
}

void BLEController::ActionNameReciveDone(const Bytes& data)
{
    // The same message type carries other contents too; only the single byte FC ends a list.
    if (data != Bytes{EndOfList})
        return;
    if (InitializePhase_Robot == Phase::Greeted)
        InitializePhase_Robot = Phase::ListEnded;
    else if (InitializePhase_Robot == Phase::ListEnded)
        InitializePhase_Robot = Phase::ListEndedTwice;
}

} // namespace vorn

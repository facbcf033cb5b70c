/*
 * Plays the robot's end of the link on the frame loop. Written bytes gather in an inbox and are
 * cut into commands; each is logged, then ends the link, is lost to a silence or is executed. What
 * the robot sends goes through NotifyRaw into a queue of timed chunks, which Transmit empties
 * frame by frame. The routines, the inbox and the queue last only as long as the link, while the
 * log of commands outlives it.
 */
#include "sim/robot/SimRobot.h"

#include "engine/Clock.h"
#include "link/BLEProtocol2.h"
#include "sim/robot/StockActions.h"

namespace vorn {

SimRobot::SimRobot() : m_files(StockActionFiles()), m_bodyChanges(m_body.Changed.Subscribe([this] { Changed.Raise(); }))
{
}

bool SimRobot::OpenLink()
{
    if (!m_isOn || m_isLinked)
        return false;
    m_isLinked = true;
    m_linkRoutines.Start(Transmit());
    m_linkRoutines.Start(Beat());
    Changed.Raise();
    return true;
}

void SimRobot::CloseLink()
{
    m_isLinked = false;
    m_linkRoutines.StopAll();
    m_inbox.clear();
    m_outbox.clear();
    m_openFile.clear();
    Changed.Raise();
}

void SimRobot::DropLink()
{
    if (!m_isLinked)
        return;
    CloseLink();
    LinkDropped.Raise();
}

void SimRobot::Write(ByteSpan bytes)
{
    if (!m_isLinked)
        return;
    m_inbox.insert(m_inbox.end(), bytes.begin(), bytes.end());
    for (const BLECommand& command : BLEProtocol2::GetCommandsFormList(m_inbox)) {
        // An earlier command of the same write may have dropped the link, and the rest of the
        // batch must then go unheard.
        if (m_isLinked && command.Type != CommandType::FailureCommand)
            Receive(command);
    }
}

void SimRobot::Receive(const BLECommand& command)
{
    m_received.push_back({command, Clock::Now()});
    // A countdown of 0 is off, and the map creates a 0 for a new type. After DropLinkOn(type, 2)
    // the first command takes it to 1 and goes on to the checks below; the second takes it to 0
    // and ends the link.
    if (int& countdown = m_dropCountdowns[command.Type]; countdown > 0 && --countdown == 0)
        DropLink();
    else if (int* left = SilenceOf(command.Type))
        --*left;
    else
        Execute(command);
    Changed.Raise();
}

void SimRobot::Silence(std::optional<CommandType> type, int count)
{
    m_silences[type] = count;
}

int* SimRobot::SilenceOf(CommandType type)
{
    // The key without a type matches every type and sorts first, so a silence for any type is used
    // up before one for this type.
    for (auto& [silenced, left] : m_silences) {
        if (left > 0 && silenced.value_or(type) == type)
            return &left;
    }
    return nullptr;
}

void SimRobot::Reply(CommandType type, Bytes data)
{
    if (!SilenceOf(type))
        Notify({type, std::move(data)});
}

void SimRobot::Notify(const BLECommand& command)
{
    Bytes frame = BLEProtocol2::TransferCommandToData(command);
    if (faults.framesToCorrupt > 0) {
        --faults.framesToCorrupt;
        frame[frame.size() / 2] ^= 0x10;
    }
    NotifyRaw(std::move(frame));
}

void SimRobot::NotifyRaw(Bytes bytes)
{
    for (ByteSpan rest = bytes; m_isLinked && !rest.empty();) {
        // The lower bound lets the loop end even for a chunkSize of 0. With 509, a frame of 1200
        // bytes leaves as 509, 509 and 182.
        const ByteSpan chunk = rest.first(std::clamp<std::size_t>(faults.chunkSize, 1, rest.size()));
        m_outbox.push_back({Bytes(chunk.begin(), chunk.end()), Clock::Now() + faults.latency});
        rest = rest.subspan(chunk.size());
    }
}

Routine SimRobot::Transmit()
{
    for (;;) {
        co_await NextFrame();
        // Counted, so that the reply to what a handler writes waits for the next frame.
        for (auto count = m_outbox.size(); count > 0 && !m_outbox.empty(); --count) {
            // Chunks leave strictly in order: one that isn't due yet holds back those behind it,
            // even if the latency has been lowered since.
            if (m_outbox.front().dueTime > Clock::Now() + 1e-9)
                break;
            // Taken off the queue first, since a handler may write or close the link, which
            // changes or clears the queue.
            const Bytes chunk = std::move(m_outbox.front().chunk);
            m_outbox.pop_front();
            Notification.Raise(chunk);
        }
    }
}

Routine SimRobot::Beat()
{
    for (;;) {
        co_await Seconds(HeartBeatInterval);
        SendHeartBeat();
    }
}

void SimRobot::SetPower(bool on)
{
    // Set before the link drops, so that a handler of LinkDropped can't open it again.
    m_isOn = on;
    if (!on) {
        DropLink();
        m_body.Stop();
        m_status.isMicrophoneOpen = true;
        for (int slot = SimBody::Jet; slot <= SimBody::WingLights; ++slot)
            m_body.Set(slot, 0);
    }
    m_body.SetAllReleased(!on);
}

void SimRobot::SetBattery(int percent)
{
    m_status.battery = percent;
    SendHeartBeat();
    Changed.Raise();
}

void SimRobot::SetOnGround(bool onGround)
{
    m_status.isOnGround = onGround;
    Changed.Raise();
}

void SimRobot::SetAccessoryPack(bool fitted)
{
    m_status.hasAccessoryPack = fitted;
    Changed.Raise();
}

bool SimRobot::SetJoint(int joint, int offset)
{
    if (!IsReleased(joint))
        return false;
    // For a reference of 200 the offset is held between -200 and 55, which keeps the sum of the
    // two within 0 to 255.
    const int reference = ReferencePose()[joint];
    m_body.Set(joint, std::clamp(offset, -reference, 255 - reference));
    return true;
}

std::optional<Bytes> SimRobot::File(const QString& path) const
{
    const auto file = m_files.find(path);
    return file == m_files.end() ? std::nullopt : std::optional(file->second);
}

std::vector<SimRobot::Entry> SimRobot::Received(CommandType type) const
{
    std::vector<Entry> entries = m_received;
    std::erase_if(entries, [&](const Entry& entry) { return entry.command.Type != type; });
    return entries;
}

std::vector<Bytes> SimRobot::Payloads(CommandType type) const
{
    std::vector<Bytes> payloads;
    for (const Entry& entry : Received(type))
        payloads.push_back(entry.command.Data);
    return payloads;
}

std::vector<CommandType> SimRobot::ReceivedTypes() const
{
    std::vector<CommandType> types;
    for (const Entry& entry : m_received)
        types.push_back(entry.command.Type);
    return types;
}

} // namespace vorn

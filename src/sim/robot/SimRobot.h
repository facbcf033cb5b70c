#pragma once

#include "link/BLECommand.h"
#include "sim/robot/SimBody.h"

#include <QStringList>

#include <deque>
#include <map>
#include <optional>

namespace vorn {

/// The robot's firmware: it takes written bytes and raises notifications, and knows nothing of Bluetooth. All its time
/// is the frame loop's, which must outlive it.
class SimRobot {
public:
    static inline const QString Name = "VORN-M-0042";
    static inline const QString Address = "02:56:52:4E:00:42";
    static inline const QString SerialNumber = "VM2400420042";
    static inline const QString Version = "1.4.2";
    static constexpr double HeartBeatInterval = 10;

    struct Status {
        int battery = 86;
        int volume = 60;
        bool isOnGround = true;
        bool hasAccessoryPack = true;
        bool isMicrophoneOpen = true;
    };

    struct Faults {
        /// Seconds until a reply leaves; with 0 it leaves on the next frame.
        double latency = 0;
        /// Longer frames are chopped into several notifications.
        std::size_t chunkSize = 509;
        /// So many of the next frames get a wrong byte.
        int framesToCorrupt = 0;
    };

    struct Entry {
        BLECommand command;
        /// By `Clock::Now`.
        double time = 0;
    };

    SimRobot();

    // For whatever carries the bytes.

    /// Fails while the robot is off or has a link.
    bool OpenLink();
    /// The app's side has ended the link.
    void CloseLink();
    bool IsLinked() const { return m_isLinked; }
    void Write(ByteSpan bytes);
    /// Never raised inside `Write`.
    Event<const Bytes&> Notification;
    /// The robot's side has ended the link.
    Event<> LinkDropped;

    // What a person sees of the robot and does with it.

    bool IsOn() const { return m_isOn; }
    void SetPower(bool on);
    const Status& GetStatus() const { return m_status; }
    /// The app hears of it with the next heartbeat, which is sent at once.
    void SetBattery(int percent);
    void SetOnGround(bool onGround);
    void SetAccessoryPack(bool fitted);
    static Bytes ReferencePose() { return SimBody::ReferencePose(); }
    /// Offsets from the reference pose; wings and lights are at `SimBody::Slot`.
    const Pose& CurrentPose() const { return m_body.CurrentPose(); }
    bool IsPlaying() const { return m_body.IsPlaying(); }
    bool IsReleased(int joint) const { return m_body.IsReleased(joint); }
    /// Bends a joint by hand, as far as its servo goes. A held joint doesn't give.
    bool SetJoint(int joint, int offset);
    /// Anything above has changed, or a command has come.
    Event<> Changed;

    // Files, by their whole path: "Action/land/Hello.sh".

    std::optional<Bytes> File(const QString& path) const;
    void SetFile(const QString& path, Bytes content) { m_files[path] = std::move(content); }
    /// Of "Action/land" or "Action/rack", without extensions.
    QStringList ActionNames(const QString& folder) const;

    // Every command that has come, whether it was heeded or not.

    const std::vector<Entry>& Received() const { return m_received; }
    std::vector<Entry> Received(CommandType type) const;
    std::vector<Bytes> Payloads(CommandType type) const;
    std::vector<CommandType> ReceivedTypes() const;
    void ClearReceived() { m_received.clear(); }

    // Misbehaviour.

    /// Sends this unasked, even while silent.
    void Notify(const BLECommand& command);
    void NotifyRaw(Bytes bytes);
    /// Ignores the next `count` commands of a type, or of any type, as if they were lost. Until then the robot also
    /// sends nothing of that type by itself.
    void Silence(std::optional<CommandType> type = {}, int count = INT_MAX);
    void EndSilence() { m_silences.clear(); }
    void DropLink();
    /// The `nth` command of this type from now on ends the link and is not heeded.
    void DropLinkOn(CommandType type, int nth = 1) { m_dropCountdowns[type] = nth; }
    Faults faults;

private:
    void Receive(const BLECommand& command);
    int* SilenceOf(CommandType type);
    void Reply(CommandType type, Bytes data = {});
    Routine Transmit();
    Routine Beat();

    // SimFirmware.cpp
    void Execute(const BLECommand& command);
    void ExecuteFileCommand(const BLECommand& command);
    void ExecuteBodyCommand(const BLECommand& command);
    std::map<QString, Bytes>::const_iterator FindAction(const QString& pathWithoutExtension) const;
    void SendHeartBeat();
    Bytes Details() const;

    struct Outgoing {
        Bytes chunk;
        double dueTime = 0;
    };

    bool m_isOn = true;
    bool m_isLinked = false;
    Status m_status;
    SimBody m_body;
    std::map<QString, Bytes> m_files;
    QString m_openFile;
    Bytes m_inbox;
    std::deque<Outgoing> m_outbox;
    std::vector<Entry> m_received;
    std::map<std::optional<CommandType>, int> m_silences;
    std::map<CommandType, int> m_dropCountdowns;
    Subscription m_bodyChanges;
    RoutineOwner m_linkRoutines;
};

} // namespace vorn

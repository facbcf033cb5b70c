/*
 * Carries out the commands that reach the simulated robot. Execute answers those about its state
 * and passes the rest to the file or body commands, which work on m_files and m_body. Answers
 * mostly carry the command's own type. Uploading needs an order: a create command names the file,
 * and the writes after it append to m_openFile, since they carry no path.
 */
#include "link/RobotInfo.h"
#include "link/RobotText.h"
#include "records/JsonHelper.h"
#include "sim/robot/SimRobot.h"
#include "sim/robot/StockActions.h"

namespace vorn {
namespace {

constexpr std::uint8_t EndOfList = 0xFC;

QString WithoutExtension(const QString& path)
{
    const qsizetype dot = path.lastIndexOf('.');
    // A dot counts only after the last slash, so a folder such as a.b in a.b/c is not cut.
    return dot > path.lastIndexOf('/') ? path.left(dot) : path;
}

std::uint8_t Byte(int value)
{
    return static_cast<std::uint8_t>(value);
}

} // namespace

void SimRobot::Execute(const BLECommand& command)
{
    using enum CommandType;
    switch (const CommandType type = command.Type) {
    case HandShake:
        return Reply(type, {0});
    case CheckDevicesMsg:
        return Reply(type, Details());
    case States:
        return Reply(type, {0, Byte(m_status.battery), Byte(m_status.volume), 0, 1, 0, 0, 1, 0, 1});
    case GetPackageState:
        return Reply(type, {m_status.hasAccessoryPack});
    case GetRobotState:
        return Reply(type, {m_status.isOnGround});
    case InEditor:
    case InGame:
        // The first answer is the pose the robot is heading for, not where it stands now; a single
        // zero under the same type follows it.
        m_body.MoveTo(ReferencePose(), 60);
        Reply(type, ReferencePose());
        return Reply(type, {0});
    case RobotUpJoint:
        return Reply(type, m_body.ServoBytes());
    case VoiceControl:
        if (!command.Data.empty())
            m_status.volume = command.Data[0];
        return;
    case OpenMicrophone:
    case CloseMicrophone:
        m_status.isMicrophoneOpen = type == OpenMicrophone;
        return;
    case GetFolderActionNames:
    case CreatNewRobotActionFileAndDone:
    case WriteDataToNewFileAndWriteSuccess:
    case DeleteActionByFilePath:
    case FolderActionNameMovesOrActionProgress:
        return ExecuteFileCommand(command);
    default:
        return ExecuteBodyCommand(command);
    }
}

void SimRobot::ExecuteFileCommand(const BLECommand& command)
{
    using enum CommandType;
    const CommandType type = command.Type;
    // Handled before the path is decoded, because this data is file content and not text. Without
    // an open file, or once it has been deleted, nothing is written and no reply is sent.
    if (type == WriteDataToNewFileAndWriteSuccess) {
        if (const auto file = m_files.find(m_openFile); file != m_files.end()) {
            file->second.insert(file->second.end(), command.Data.begin(), command.Data.end());
            Reply(type);
        }
        return;
    }

    const QString path = DecodeRobotText(command.Data);
    if (type == CreatNewRobotActionFileAndDone) {
        m_openFile = path;
        // Creates the file or empties an existing one. The key keeps whatever extension the path
        // has.
        m_files[path].clear();
        Reply(type);
    } else if (type == GetFolderActionNames) {
        // Sends one reply per name, then the end marker under a different type. An empty or
        // unknown folder gives the marker alone.
        for (const QString& name : ActionNames(path))
            Reply(type, EncodeRobotText(name));
        Reply(GetFileNameDoneorRobotShutDown, {EndOfList});
    } else if (const auto file = FindAction(path); type == DeleteActionByFilePath) {
        Reply(type, ToBytes(QByteArray(file == m_files.end() ? "not found" : "deleted")));
        if (file != m_files.end())
            m_files.erase(file);
    } else {
        // An unknown path plays as an empty file: it ends the current motion, moves nothing and
        // reports 100 per cent.
        m_body.Play(file == m_files.end() ? Bytes() : file->second,
                    [this, type](int percent) { Reply(type, {Byte(percent)}); });
    }
}

void SimRobot::ExecuteBodyCommand(const BLECommand& command)
{
    using enum CommandType;
    const ByteSpan data = command.Data;
    // Fills consecutive slots from as many bytes as arrived: two bytes for SetLight change red and
    // green and leave blue alone.
    const auto setSlots = [&](SimBody::Slot first, int count) {
        for (int i = 0; i < count && i < std::ssize(data); ++i)
            m_body.Set(first + i, data[i]);
    };
    switch (command.Type) {
    case StopMove:
        return m_body.Stop();
    case LockAllJoint:
    case UnLockAllJoint:
        return m_body.SetAllReleased(command.Type == UnLockAllJoint);
    case JointLockControl:
        // Zero releases a joint and any other value locks it. Bytes beyond the last joint are
        // ignored by SetReleased.
        for (int joint = 0; joint < std::ssize(data); ++joint)
            m_body.SetReleased(joint, data[joint] == 0);
        return;
    case OneJointLockControl:
        if (data.size() == 2)
            m_body.SetReleased(data[0], data[1] == 0);
        return;
    case MoveJoint:
        // The last byte is the speed and those before it are servo bytes. A lone byte is just a
        // speed, so the joints keep their pose.
        if (!data.empty())
            m_body.MoveTo(data.first(data.size() - 1), data.back());
        return;
    case PlayHandAction:
        // Stock actions play like files, but their progress is not reported.
        if (!data.empty())
            m_body.Play(StockHandAction(data[0]), [](int) {});
        return;
    case SetWings:
        return setSlots(SimBody::Wings, 1);
    case SetGasLight:
        return setSlots(SimBody::Jet, 1);
    case SetLight:
        return setSlots(SimBody::Red, 3);
    case SetWingsLight:
        return setSlots(SimBody::WingLights, 1);
    default:
        return;
    }
}

QStringList SimRobot::ActionNames(const QString& folder) const
{
    QStringList names;
    for (const auto& [path, content] : m_files) {
        // Lists only files directly in the folder: a/b/c.bin belongs to a/b and is named c. The
        // names come in the order of the map's paths.
        if (path.section('/', 0, -2) == folder)
            names << WithoutExtension(path).section('/', -1);
    }
    return names;
}

std::map<QString, Bytes>::const_iterator SimRobot::FindAction(const QString& pathWithoutExtension) const
{
    // Searches one by one, since the keys include extensions. Of two files that differ only in
    // extension, the first in key order is found.
    return std::ranges::find(m_files, pathWithoutExtension,
                             [](const auto& file) { return WithoutExtension(file.first); });
}

void SimRobot::SendHeartBeat()
{
    const DeviceInfoModel status{.Battery = m_status.battery, .volume = m_status.volume, .ble_status = true};
    Reply(CommandType::HeartBeat, ToBytes(JsonHelper::ToJson(status, JsonStyle::Compact)));
}

Bytes SimRobot::Details() const
{
    // Battery and volume are read at the time of the call; the other values are fixed.
    const DeviceDetailInfoModel details{.name = Name,
                                        .version = Version,
                                        .sn = SerialNumber,
                                        .mac = Address,
                                        .battery = m_status.battery,
                                        .volume = m_status.volume,
                                        .ble_status = true,
                                        .auto_shutdown = true,
                                        .auto_pose = true};
    return ToBytes(JsonHelper::ToJson(details, JsonStyle::Compact));
}

} // namespace vorn

/*
 * Hands each decoded command to the part of the program that waits for it.
 * BLEProtocol_CommandInfoRecive logs the commands of one notification and passes them on in order;
 * Dispatch then picks by type, raising an event, storing a status or only logging. Status replies
 * are JSON and go through Parse, while one-byte replies go through FirstByte, so an empty or
 * unreadable one is logged and dropped.
 */
#include "link/BLEController.h"

#include "engine/EnumName.h"
#include "engine/Log.h"
#include "records/JsonHelper.h"

namespace vorn {
namespace {

// Guards front(), which is undefined on an empty payload. The result is 0 to 255.
std::optional<int> FirstByte(const BLECommand& command)
{
    if (!command.Data.empty())
        return command.Data.front();
    Log::Warning("Ignored an empty " + EnumName(command.Type) + " reply");
    return std::nullopt;
}

void RaiseState(const BLECommand& command, const Event<int>& event)
{
    if (const std::optional<int> state = FirstByte(command)) {
        Log::Info("-----返回沃恩地面凌空状态信息 -->" + QString::number(*state));
        event.Raise(*state);
    }
}

template <class Record>
std::optional<Record> Parse(const QByteArray& json)
{
    auto record = JsonHelper::FormJosn<Record>(json);
    if (!record)
        Log::Warning("Ignored a status reply that can't be read");
    return record;
}

} // namespace

void BLEController::BLEProtocol_CommandInfoRecive(const std::vector<BLECommand>& commands)
{
    for (const BLECommand& command : commands) {
        Log::Info("校验完成接收数据:" + EnumName(command.Type) + "--" + JoinDecimal(command.Data));
        Dispatch(command);
    }
}

void BLEController::Dispatch(const BLECommand& command)
{
    const Bytes& data = command.Data;
    // The numeric type decides alone; the payload is checked, if at all, in the case or in the
    // handler behind the event.
    switch (command.Type) {
    case CommandType::HeartBeat:
        ReceiveStatus(ToByteArray(data));
        break;
    case CommandType::CheckDevicesMsg:
        ReceiveDetails(ToByteArray(data));
        break;
    case CommandType::HandShake:
        // An empty reply isn't dropped here: it counts as model 0 and still completes the
        // handshake.
        ReciveHandShakeEvent.Raise(data.empty() ? 0 : data.front());
        break;
    case CommandType::States: {
        // Decoded for the log alone; nothing is stored or raised.
        const RobotStateMSG state(data);
        Log::Info(QString::asprintf("设备信息:%d%d%d%d%d", state.Gyros, state.AutoOff, state.AutoPose, state.Speed,
                                    state.Battery));
        break;
    }
    case CommandType::GetFolderActionNames:
        FolderActionNamesReciveEvent.Raise(data);
        break;
    case CommandType::FolderActionNameMovesOrActionProgress:
        if (const std::optional<int> percent = FirstByte(command)) {
            // While a new play is being prepared, 100 can only belong to the one before and would
            // make the new one look finished. With one play in preparation, 99 is still raised and
            // 100 is only logged; with none, both are raised.
            if (*percent >= 100 && m_playsInPreparation > 0)
                Log::Info("Ignored the end of an earlier play");
            else
                ActionProgress.Raise(*percent);
            Log::Info("动作进度" + QString::number(*percent));
        }
        break;
    case CommandType::GetFolderAudioNames:
        Log::Info("------音频文件信息" + QString::fromUtf8(ToByteArray(data)));
        break;
    case CommandType::GetPackageState:
        RaiseState(command, PackageStateEvent);
        break;
    case CommandType::GetRobotState:
        RaiseState(command, OnStateChange);
        break;
    case CommandType::CreatNewRobotActionFileAndDone:
        Log::Info("文件创建完成");
        // Carries no payload, so a listener can't tell which file was meant and must wait for one
        // at a time.
        CreateNewActionFileDone.Raise();
        break;
    case CommandType::DeleteActionByFilePath:
        Log::Info("-----删除返回信息" + QString::fromUtf8(ToByteArray(data)));
        break;
    case CommandType::WriteDataToNewFileAndWriteSuccess:
        Log::Info("数据写入完成");
        WriteDataToFileSuccess.Raise();
        break;
    case CommandType::InEditor:
        InEditorStart.Raise(command);
        break;
    case CommandType::RobotUpJoint:
        RobotUpJointData.Raise(command);
        break;
    case CommandType::InGame:
        InGameStart.Raise(command);
        break;
    case CommandType::GetFileNameDoneorRobotShutDown:
        Log::Info("------完成信息" + JoinHex(data));
        // Passed on unfiltered; ActionNameReciveDone picks out the end-of-list marker itself.
        ActionNameReciveDoneEvent.Raise(data);
        break;
    // Types without a case, FailureCommand among them, have already been logged by the caller and
    // end here.
    default:
        break;
    }
}

void BLEController::ReceiveStatus(const QByteArray& json)
{
    Log::Info("-----简略信息" + QString::fromUtf8(json));
    // A reply that can't be read leaves the last good status in place and raises nothing.
    if (const auto status = Parse<DeviceInfoModel>(json)) {
        _deviceInfoModel = status;
        DeviceInfoChangeEvent.Raise(*_deviceInfoModel);
    }
}

void BLEController::ReceiveDetails(const QByteArray& json)
{
    Log::Info("------详细信息" + QString::fromUtf8(json));
    if (const auto details = Parse<DeviceDetailInfoModel>(json)) {
        _deviceDetailInfoModel = details;
        // The details contain the short status as well, so both are refreshed. The values are
        // matched by position and must follow the field order of DeviceInfoModel. Both models are
        // stored before the first event, so a handler of either sees them agree.
        _deviceInfoModel = {details->battery, details->volume, details->wifi_status, details->ble_status};
        DeviceInfoChangeEvent.Raise(*_deviceInfoModel);
        DeviceDetailInfoChangeEvent.Raise(*_deviceDetailInfoModel);
    }
}

} // namespace vorn

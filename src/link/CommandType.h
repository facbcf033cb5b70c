/*
 * Names the message types that share the type field of a frame, in both directions, and registers
 * them with Qt's meta-object system so that the log can print names instead of numbers.
 */
#pragma once

#include <QObject>

namespace vorn {
namespace commands {
// Q_ENUM_NS works only in a namespace that has this macro, which is why the enum sits in one of
// its own and is brought out by the using-declaration below.
Q_NAMESPACE

/// 16 bits on the wire. `FailureCommand` and `NonType` come only from the decoder.
enum class CommandType {
    // Negative, so no 16-bit type read from a frame can equal it.
    FailureCommand = -1,
    // Also the value of a zero-initialised CommandType.
    HeartBeat = 0,
    SendNetConfigInfo = 256,
    CheckNetStatus = 257,
    CheckDevicesMsg = 4096,
    SearchVersion = 4104,
    VersionUpdate = 4105,
    OnSleepModel = 4608,
    SetSleepModelTime = 4609,
    SetVolume = 4610,
    FactoryReset = 4611,
    // 4864 is 0x1300, sent as 13 00. The values from here to the end share the high byte 13, so
    // MoveNorth goes out as 13 01.
    InstructMoves = 4864,
    MoveNorth = 4865,
    MoveNE = 4866,
    MoveEast = 4867,
    MoveSE = 4868,
    MoveSouth = 4869,
    MoveSW = 4870,
    MoveWest = 4871,
    MoveNW = 4872,
    RegularMoves = 4873,
    HandShake = 4875,
    StopMove = 4876,
    VoiceControl = 4877,
    NoneUsed = 4878,
    States = 4879,
    GetUserActionName = 4880,
    GyrosOfforOn = 4881,
    RobotAutoOff = 4883,
    GetOffActionName = 4884,
    OfficialMoves = 4885,
    GetFolderActionNames = 4886,
    FolderActionNameMovesOrActionProgress = 4887,
    GetFolderAudioNames = 4888,
    PlayAudioInFolder = 4889,
    SetAutoTurn = 4890,
    SetAutoPose = 4891,
    FightingAction = 4892,
    RegularMoves3 = 4893,
    // The same value as RegularMoves3: the two compare equal and can't both be cases of one
    // switch.
    PlayHandAction = 4893,
    SetWings = 4896,
    SetGasLight = 4897,
    SetLight = 4898,
    SetWingsLight = 4899,
    GetPackageState = 4900,
    GetRobotState = 4901,
    SwitchToBackups = 4902,
    CreatNewRobotActionFileAndDone = 5084,
    DeleteActionByFilePath = 5085,
    PlayTipSound = 5088,
    WriteDataToNewFileAndWriteSuccess = 5091,
    OpenMicrophone = 5092,
    CloseMicrophone = 5093,
    InEditor = 5094,
    ExitEditor = 5095,
    MoveJoint = 5096,
    RobotUpJoint = 5097,
    UnLockAllJoint = 5098,
    LockAllJoint = 5099,
    OneJointLockControl = 5100,
    JointLockControl = 5101,
    PlayAudioControl = 5102,
    ExitGame = 5103,
    EnterBleControl = 5104,
    ExitBleControl = 5105,
    EnterActionPanel = 5106,
    ExitActinPanel = 5107,
    InGame = 5108,
    RobotOnUSBMode = 5109,
    GetRobotKindName = 5110,
    GetRobotVersion = 5111,
    GetRobotVersionDate = 5112,
    GetFileNameDoneorRobotShutDown = 5114,
    NonType = 5119,
};
Q_ENUM_NS(CommandType)

} // namespace commands

using commands::CommandType;

} // namespace vorn

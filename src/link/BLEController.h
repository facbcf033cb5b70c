#pragma once

#include "engine/AppWide.h"
#include "engine/RoutineOwner.h"
#include "link/BLEProtocol2.h"
#include "link/IBluetooth.h"
#include "link/LinkUi.h"
#include "link/RobotInfo.h"
#include "records/RobotActionModel.h"

#include <QStringList>

#include <map>

namespace vorn {

class BleCentral;

using ActionNameDic = std::map<ActionType, QStringList>;

/// The link to the robot: finds and connects it, sends commands, and raises what it says as events.
class BLEController : public AppWide<BLEController> {
public:
    static inline const QString UserActionDirectory = "Action/";
    static inline const QString UserLandActionDirectory = UserActionDirectory + "land/";
    static inline const QString UserRackActionDirectory = UserActionDirectory + "rack/";

    explicit BLEController(BleCentral& central);

    static QString ActionDirectory(ActionType type);
    static Bytes GetDataBytes(const QString& text);

    void Init();
    void Close();
    bool IsOpenBluetooth() const { return _isOpenBluetooth; }

    void ScanDevice();
    void StopScan() { Bluetooth->StopScan(); }
    bool GetInScan() const { return Bluetooth->GetInScan(); }
    void Rescan();

    void ConnectDevice(const QString& devAddress, const QString& devName);
    void DisConnect();
    /// True from the transport's report on, so already during the connection sequence.
    bool IsConnected() const { return m_isConnected; }
    QString DevName() const { return _devName; }

    /// Dropped while no robot is connected. There is no queue, acknowledgement or retry.
    void Send(CommandType type, Bytes data = {});

    /// Held by a run from its start until its play command has gone out. Meanwhile a report that a play has ended is
    /// about an earlier play, and `ActionProgress` keeps it back.
    class PlayPreparation {
    public:
        PlayPreparation() { ++Instance().m_playsInPreparation; }
        ~PlayPreparation() { --Instance().m_playsInPreparation; }

    private:
        Q_DISABLE_COPY_MOVE(PlayPreparation)
    };

    // What the robot has told about itself. All of it outlasts the connection.
    ActionNameDic& GetActionNameDic() { return UserActionNamesDic; }
    std::optional<DeviceInfoModel>& GetDeviceInfoModel() { return _deviceInfoModel; }
    const std::optional<DeviceDetailInfoModel>& GetDeviceDetailInfo() const { return _deviceDetailInfoModel; }

    /// Address, name, and true at the end of the connection sequence or false when the link is lost.
    Event<const QString&, const QString&, bool> ConnectedDevChangeEvent;
    /// The app itself ended the link.
    Event<> DisConnectEvent;
    /// Address and name.
    Event<const QString&, const QString&> ScanDeviceEvent;
    /// Per cent played; 100 ends the play, unless a play is in preparation.
    Event<int> ActionProgress;
    Event<const DeviceInfoModel&> DeviceInfoChangeEvent;
    Event<const DeviceDetailInfoModel&> DeviceDetailInfoChangeEvent;
    /// Not 0 while an accessory pack is fitted.
    Event<int> PackageStateEvent;
    /// 1 on the ground, 0 on the flight stand.
    Event<int> OnStateChange;
    Event<const BLECommand&> InEditorStart;
    Event<const BLECommand&> InGameStart;
    Event<const BLECommand&> RobotUpJointData;
    Event<> CreateNewActionFileDone;
    Event<> WriteDataToFileSuccess;
    Event<int> ReciveHandShakeEvent;
    Event<const Bytes&> FolderActionNamesReciveEvent;
    Event<const Bytes&> ActionNameReciveDoneEvent;
    Event<const ActionNameDic&> ActionNameDicChangeEvent;

private:
    enum class Phase { NeverConnected = -1, Linked, Greeted, ListEnded, ListEndedTwice };

    void ScanDeviceCallBack(const QString& devAddress, const QString& devName);
    void Connected();
    void DisConnected();
    void ForgetDevice();

    // ConnectionSequence.cpp
    Routine CheckBleConnecting();
    Task<bool> ShakeHands();
    Task<bool> ReadActionNames();
    Routine GetRobotInfos_Robot();
    Task<bool> ReachPhase(Phase phase, double timeout);
    void ReciveHandShake(int model);
    void FolderUserActionNamesRecive(const Bytes& name);
    void ActionNameReciveDone(const Bytes& data);

    // Dispatch.cpp
    void BLEProtocol_CommandInfoRecive(const std::vector<BLECommand>& commands);
    void Dispatch(const BLECommand& command);
    void ReceiveStatus(const QByteArray& json);
    void ReceiveDetails(const QByteArray& json);

    BLEProtocol2 m_codec;
    std::unique_ptr<IBluetooth> Bluetooth;
    Subscription m_dispatcher;
    bool _isOpenBluetooth = false;
    bool m_isConnected = false;
    QString _devName;
    QString _devAddress;
    Phase InitializePhase_Robot = Phase::NeverConnected;
    int m_playsInPreparation = 0;
    ActionType _actionType = ActionType::Land;
    ActionNameDic UserActionNamesDic;
    std::optional<DeviceInfoModel> _deviceInfoModel;
    std::optional<DeviceDetailInfoModel> _deviceDetailInfoModel;
    RoutineHandle m_connectionSequence;
    /// From the request to connect until the transport's answer.
    std::optional<WaitingScope> m_connecting;
    RoutineOwner m_routines;
};

} // namespace vorn

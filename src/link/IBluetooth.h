#pragma once

#include "engine/Bytes.h"

#include <functional>

namespace vorn {

/// The robot's one service, and its one characteristic, which is both written to and subscribed to.
inline const QString RobotService = "0000ffc0-0000-1000-8000-00805f9b34fb";
inline const QString RobotCharacteristic = "0000ffc1-0000-1000-8000-00805f9b34fb";

/// Carries frames to one robot. What the robot sends goes straight to the codec.
class IBluetooth {
public:
    using ScanCallback = std::function<void(const QString& address, const QString& name)>;
    using Callback = std::function<void()>;

    virtual ~IBluetooth() = default;

    virtual void Init() = 0;
    /// The per-frame work of a transport that polls.
    virtual void Update() = 0;
    virtual void ScanDevice(ScanCallback deviceInfo) = 0;
    virtual void StopScan() = 0;
    virtual bool GetInScan() const = 0;
    /// `onConnected` runs once frames can pass both ways, `disConnected` when the link is lost.
    virtual void ConectToPeripheral(const QString& address, Callback onConnected, Callback disConnected) = 0;
    virtual void SubScribeCharacteristic(const QString& address, const QString& service,
                                         const QString& characteristic) = 0;
    virtual void SendBytes(const QString& address, const Bytes& data) = 0;
    virtual void DisConnect(const QString& address) = 0;
    virtual void Quit() = 0;
};

} // namespace vorn

/*
 * Declares the IBluetooth transport that drives a BleCentral and feeds what it receives to a
 * BLEProtocol2 codec. Both are held by reference and must outlive the object. One connection
 * attempt is tracked at a time, through two callbacks, a counter and a set of timed steps.
 */
#pragma once

#include "engine/RoutineOwner.h"
#include "link/BLEProtocol2.h"
#include "link/IBluetooth.h"
#include "platform/BleCentral.h"

namespace vorn {

/// The transport over the system's Bluetooth LE stack.
class AndroidIOSBluetooth : public IBluetooth {
public:
    AndroidIOSBluetooth(BleCentral& central, BLEProtocol2& codec);

    void Init() override;
    void Update() override {}
    void ScanDevice(ScanCallback deviceInfo) override;
    void StopScan() override;
    bool GetInScan() const override { return isScan; }
    void ConectToPeripheral(const QString& address, Callback onConnected, Callback disConnected) override;
    void SubScribeCharacteristic(const QString& address, const QString& service,
                                 const QString& characteristic) override;
    void SendBytes(const QString& address, const Bytes& data) override;
    void DisConnect(const QString& address) override;
    void Quit() override;

    static QString WritService() { return RobotService; }
    static QString WritCharacteristic() { return RobotCharacteristic; }

    Event<const QString&> ErrorEvent;

private:
    void CheckPeripheral(const BleCentral::Endpoint& endpoint);
    void Subscribe(const BleCentral::Endpoint& endpoint);
    void ReceiveMsg(const Bytes& data);
    void AbandonAttempt();
    void ReportLoss();

    BleCentral& m_central;
    BLEProtocol2& m_codec;
    bool isScan = false;
    // Number of the latest attempt; a disconnect report that carries an older number is ignored.
    int m_attempt = 0;
    // Set only while an attempt is under way, so it doubles as the test for that.
    Callback OnConneted;
    Callback _disConnected;
    Subscription m_errorLog;
    RoutineOwner m_connectionSteps;
};

} // namespace vorn

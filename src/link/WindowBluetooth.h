/*
 * Declares the Bluetooth transport that turns a polled library into the callbacks of `IBluetooth`.
 * It keeps the address and callbacks of the current attempt between updates, along with one flag
 * per running scan.
 */
#pragma once

#include "link/BLEProtocol2.h"
#include "link/IBluetooth.h"
#include "platform/PollingBle.h"

namespace vorn {

/// The transport over a polled library. Its owner calls `Update` once a frame.
class WindowBluetooth : public IBluetooth {
public:
    // Both objects are held by reference and must outlive this one.
    WindowBluetooth(PollingBle& library, BLEProtocol2& codec) : m_library(library), m_codec(codec) {}

    void Init() override {}
    void Update() override;
    void ScanDevice(ScanCallback deviceInfo) override;
    void StopScan() override;
    bool GetInScan() const override { return isScanningDevices; }
    void ConectToPeripheral(const QString& address, Callback onConnected, Callback disConnected) override;
    void SubScribeCharacteristic(const QString& address, const QString& service,
                                 const QString& characteristic) override;
    void SendBytes(const QString& address, const Bytes& data) override;
    // The address plays no part: disconnecting quits the library as a whole.
    void DisConnect(const QString&) override { Quit(); }
    void Quit() override;

private:
    void PollDevices();
    void PollServices();
    void PollCharacteristics();

    PollingBle& m_library;
    BLEProtocol2& m_codec;
    QString _address;
    ScanCallback ScanDev;
    // Emptied once it has been called, so it fires at most once per attempt.
    Callback OnConnectdEvent;
    Callback DisConnectedEvent;
    bool isScanningDevices = false;
    bool isScanningServices = false;
    bool isScanningCharacteristics = false;
    // Means that the robot's service was found in the current attempt.
    bool m_isConnected = false;
};

} // namespace vorn

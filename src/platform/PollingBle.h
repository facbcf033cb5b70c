#pragma once

#include "engine/Bytes.h"

namespace vorn {

/// A Bluetooth LE library that is polled for its results. No call blocks. The ids are UUIDs in braces.
class PollingBle {
public:
    enum class Status { Processing = 0, Available = 1, Finished = 2 };

    struct Device {
        QString id;
        QString name;
    };

    struct Packet {
        Bytes bytes;
        QString deviceId;
        QString service;
        QString characteristic;
    };

    virtual ~PollingBle() = default;

    virtual void StartDeviceScan() = 0;
    virtual void StopDeviceScan() = 0;
    virtual Status PollDevice(Device& device) = 0;
    virtual void ScanServices(const QString& deviceId) = 0;
    virtual Status PollService(QString& uuid) = 0;
    virtual void ScanCharacteristics(const QString& deviceId, const QString& service) = 0;
    virtual Status PollCharacteristic(QString& uuid) = 0;
    virtual void Subscribe(const QString& deviceId, const QString& service, const QString& characteristic) = 0;
    virtual Status PollData(Packet& packet) = 0;
    virtual void Send(const Packet& packet) = 0;
    virtual void Quit() = 0;
    virtual QString LastError() = 0;
};

} // namespace vorn

#pragma once

#include "engine/Bytes.h"

#include <functional>

namespace vorn {

/// A Bluetooth LE stack in the central role. Every callback runs on the main loop, never inside the call that asked.
class BleCentral {
public:
    /// One characteristic of one device. The ids are UUIDs without braces.
    struct Endpoint {
        QString address;
        QString service;
        QString characteristic;
    };

    struct ConnectCallbacks {
        std::function<void()> connected;
        std::function<void(const Endpoint&)> characteristicFound;
        /// Once per `Connect`: the attempt failed, or the link went down, whoever ended it.
        std::function<void()> disconnected;
    };

    using ScanCallback = std::function<void(const QString& address, const QString& name)>;

    virtual ~BleCentral() = default;

    /// `onError` also receives every later error of the stack.
    virtual void Initialize(std::function<void()> onReady, std::function<void(const QString&)> onError) = 0;
    virtual void SetLowLatencyScan() = 0;
    virtual void SetHighConnectionPriority() = 0;
    /// Runs until stopped, and may report a device many times.
    virtual void StartScan(ScanCallback onDevice) = 0;
    virtual void StopScan() = 0;
    virtual void Connect(const QString& address, ConnectCallbacks callbacks) = 0;
    virtual void RequestMtu(const QString& address, int mtu, std::function<void(int granted)> onReply) = 0;
    virtual void Subscribe(const Endpoint& endpoint, std::function<void()> onSubscribed,
                           std::function<void(const Bytes&)> onData) = 0;
    /// Writes with response, in the order of the calls.
    virtual void Write(const Endpoint& endpoint, const Bytes& data) = 0;
    virtual void Disconnect(const QString& address) = 0;
    /// No callback runs afterwards.
    virtual void Deinitialize() = 0;
};

} // namespace vorn

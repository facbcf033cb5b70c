#pragma once

#include "platform/BleCentral.h"

#include <memory>

namespace vorn {

class QtBleLink;

/// Without an adapter it reports errors and goes on; a scan picks up an adapter that appears later.
class QtBleCentral : public BleCentral {
public:
    QtBleCentral();
    ~QtBleCentral() override;

    void Initialize(std::function<void()> onReady, std::function<void(const QString&)> onError) override;
    /// Qt has no scan modes.
    void SetLowLatencyScan() override {}
    /// BlueZ chooses the connection's parameters itself.
    void SetHighConnectionPriority() override {}
    void StartScan(ScanCallback onDevice) override;
    void StopScan() override;
    void Connect(const QString& address, ConnectCallbacks callbacks) override;
    void RequestMtu(const QString& address, int mtu, std::function<void(int granted)> onReply) override;
    void Subscribe(const Endpoint& endpoint, std::function<void()> onSubscribed,
                   std::function<void(const Bytes&)> onData) override;
    void Write(const Endpoint& endpoint, const Bytes& data) override;
    void Disconnect(const QString& address) override;
    void Deinitialize() override;

private:
    struct Stack;

    /// Reports an error and returns null when the device isn't connected.
    QtBleLink* LinkTo(const QString& address);
    void ReportError(const QString& text);

    std::unique_ptr<Stack> m_stack;
};

} // namespace vorn

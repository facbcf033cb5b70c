#pragma once

#include "platform/BleCentral.h"

#include <QLowEnergyController>

namespace vorn {

/// One connection to one device, from the attempt to its end, after which it deletes itself.
class QtBleLink : public QObject {
    Q_OBJECT

public:
    using Endpoint = BleCentral::Endpoint;

    QtBleLink(const QBluetoothDeviceInfo& device, BleCentral::ConnectCallbacks callbacks, QObject* parent);
    ~QtBleLink() override;

    void Open();
    void Close();
    bool IsOpen() const { return !m_isClosed; }

    void RequestMtu(int mtu, std::function<void(int granted)> onReply);
    void Subscribe(const Endpoint& endpoint, std::function<void()> onSubscribed,
                   std::function<void(const Bytes&)> onData);
    void Write(const Endpoint& endpoint, const Bytes& data);

signals:
    void Failed(const QString& text);

private:
    struct Listener {
        std::function<void()> onSubscribed;
        std::function<void(const Bytes&)> onData;
    };

    void OnStateChanged(QLowEnergyController::ControllerState state);
    void Explore(const QBluetoothUuid& serviceId);
    void Announce(const QLowEnergyService& service);
    /// Reports an error and returns an invalid one when the device has none such.
    QLowEnergyCharacteristic Find(const Endpoint& endpoint);
    void ReportEnd();
    /// Calls back later, unless the link has been closed by then.
    void Deliver(std::function<void()> callback);

    BleCentral::ConnectCallbacks m_callbacks;
    QLowEnergyController* m_controller;
    QHash<QUuid, QLowEnergyService*> m_services;
    QHash<QUuid, Listener> m_listeners;
    bool m_isClosed = false;
};

} // namespace vorn

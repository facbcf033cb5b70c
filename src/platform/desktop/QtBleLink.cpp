/*
 * Drives one connection from `Open` until the link deletes itself. The controller's states lead
 * the way: once connected it looks for services, each service found is explored, and each explored
 * service announces its characteristics. Only then can `Subscribe` and `Write` find their target.
 * Callbacks are queued and fall silent once the link is closed, except the report of the end,
 * which is sent once through the parent.
 */
#include "platform/desktop/QtBleLink.h"

#include "engine/EnumName.h"
#include "platform/desktop/Later.h"

namespace vorn {

QtBleLink::QtBleLink(const QBluetoothDeviceInfo& device, BleCentral::ConnectCallbacks callbacks, QObject* parent)
    : QObject(parent),
      m_callbacks(std::move(callbacks)),
      m_controller(QLowEnergyController::createCentral(device, this))
{
    connect(m_controller, &QLowEnergyController::stateChanged, this, &QtBleLink::OnStateChanged);
    connect(m_controller, &QLowEnergyController::errorOccurred, this, [this] {
        // The error is reported at once, but closing waits its turn in the queue, behind callbacks
        // that are already there.
        emit Failed(m_controller->errorString());
        Later(*this, [this] { Close(); });
    });
}

QtBleLink::~QtBleLink()
{
    // The signals are cut first, or disconnecting could call back into a link that is half
    // destroyed.
    m_controller->disconnect(this);
    m_controller->disconnectFromDevice();
}

void QtBleLink::Open()
{
    m_controller->connectToDevice();
}

// Usually runs twice. The first call reports the end and starts to disconnect. The controller's
// change to unconnected then queues a second call, which deletes the link. A call in between,
// while the controller is closing, changes nothing.
void QtBleLink::Close()
{
    ReportEnd();
    if (m_controller->state() == QLowEnergyController::UnconnectedState)
        deleteLater();
    else if (m_controller->state() != QLowEnergyController::ClosingState)
        m_controller->disconnectFromDevice();
}

void QtBleLink::RequestMtu(int mtu, std::function<void(int granted)> onReply)
{
    // The system negotiates by itself. BlueZ doesn't tell the outcome, and splits what is too long.
    const int negotiated = m_controller->mtu();
    // With 247 wanted, a negotiated 517 gives 247 and a negotiated 185 gives 185. Qt returns a
    // negative number when it doesn't know the value, and the wanted one is then reported.
    Deliver(std::bind_front(std::move(onReply), negotiated > 0 ? std::min(negotiated, mtu) : mtu));
}

void QtBleLink::Subscribe(const Endpoint& endpoint, std::function<void()> onSubscribed,
                          std::function<void(const Bytes&)> onData)
{
    const QLowEnergyCharacteristic characteristic = Find(endpoint);
    if (!characteristic.isValid())
        return;
    // Stored before the write, so that its confirmation finds the callback. Subscribing to the
    // same characteristic again replaces both callbacks.
    m_listeners[characteristic.uuid()] = {std::move(onSubscribed), std::move(onData)};
    // Writing this descriptor is what makes the device send notifications. `onSubscribed` waits
    // for the confirmation that `Explore` listens for.
    m_services[QUuid(endpoint.service)]->writeDescriptor(characteristic.clientCharacteristicConfiguration(),
                                                         QLowEnergyCharacteristic::CCCDEnableNotification);
}

void QtBleLink::Write(const Endpoint& endpoint, const Bytes& data)
{
    // Qt queues the requests of a device, and sends each when the one before has been answered.
    if (const QLowEnergyCharacteristic characteristic = Find(endpoint); characteristic.isValid())
        m_services[QUuid(endpoint.service)]->writeCharacteristic(characteristic, ToByteArray(data));
}

void QtBleLink::OnStateChanged(QLowEnergyController::ControllerState state)
{
    switch (state) {
    case QLowEnergyController::ConnectedState:
        Deliver(m_callbacks.connected);
        // Queued behind the `connected` callback. If that one closes the link, the search for
        // services is dropped.
        Deliver([this] { m_controller->discoverServices(); });
        break;
    case QLowEnergyController::DiscoveredState:
        // Every service has its own place in the queue, so closing the link also stops the
        // exploring of those still waiting.
        for (const QBluetoothUuid& serviceId : m_controller->services())
            Deliver([this, serviceId] { Explore(serviceId); });
        break;
    case QLowEnergyController::UnconnectedState:
        // Behind the notifications that came before the end.
        Later(*this, [this] { Close(); });
        break;
    default:
        break;
    }
}

void QtBleLink::Explore(const QBluetoothUuid& serviceId)
{
    QLowEnergyService* service = m_controller->createServiceObject(serviceId, this);
    if (!service)
        return;
    m_services[serviceId] = service;

    connect(service, &QLowEnergyService::stateChanged, this, [this, service](QLowEnergyService::ServiceState state) {
        // A service passes through other states on its way. Its characteristics are complete only
        // in this one.
        if (state == QLowEnergyService::RemoteServiceDiscovered)
            Announce(*service);
    });
    connect(service, &QLowEnergyService::errorOccurred, this,
            [this](QLowEnergyService::ServiceError error) { emit Failed(EnumName(error)); });
    connect(service, &QLowEnergyService::descriptorWritten, this, [this, service](const QLowEnergyDescriptor& written) {
        // A descriptor doesn't tell which characteristic it belongs to, so the one that owns it is
        // searched for. Without a listener the lookup gives an empty function, which `Deliver`
        // skips.
        for (const QLowEnergyCharacteristic& characteristic : service->characteristics()) {
            if (characteristic.clientCharacteristicConfiguration() == written)
                Deliver(m_listeners.value(characteristic.uuid()).onSubscribed);
        }
    });
    connect(service, &QLowEnergyService::characteristicChanged, this,
            [this](const QLowEnergyCharacteristic& characteristic, const QByteArray& value) {
                if (const auto onData = m_listeners.value(characteristic.uuid()).onData)
                    Deliver(std::bind_front(onData, ToBytes(value)));
            });
    // Comes after the connections above, so that no signal is missed. Leaving out the values saves
    // reading each one from the device.
    service->discoverDetails(QLowEnergyService::SkipValueDiscovery);
}

void QtBleLink::Announce(const QLowEnergyService& service)
{
    for (const QLowEnergyCharacteristic& characteristic : service.characteristics()) {
        // `QUuid` reads text with or without braces, so an endpoint announced here can be handed
        // back to `Subscribe` and `Write` as it is.
        const Endpoint endpoint{m_controller->remoteAddress().toString(),
                                service.serviceUuid().toString(QUuid::WithoutBraces),
                                characteristic.uuid().toString(QUuid::WithoutBraces)};
        Deliver(std::bind_front(m_callbacks.characteristicFound, endpoint));
    }
}

// Reports a failure itself and returns an invalid characteristic, so callers only have to check
// and leave. A valid result also means that `m_services` has an entry for the service.
QLowEnergyCharacteristic QtBleLink::Find(const Endpoint& endpoint)
{
    QLowEnergyCharacteristic found;
    if (const QLowEnergyService* service = m_services.value(QUuid(endpoint.service)))
        found = service->characteristic(QUuid(endpoint.characteristic));
    if (!found.isValid())
        emit Failed("No characteristic " + endpoint.characteristic);
    return found;
}

void QtBleLink::ReportEnd()
{
    // Queued on the parent, as this link may be gone by then.
    if (!std::exchange(m_isClosed, true))
        Later(*parent(), m_callbacks.disconnected);
}

void QtBleLink::Deliver(std::function<void()> callback)
{
    Later(*this, [this, callback = std::move(callback)] {
        // Tested when the call runs and not when it is queued, so callbacks still waiting at the
        // time of `Close` are dropped.
        if (!m_isClosed && callback)
            callback();
    });
}

} // namespace vorn

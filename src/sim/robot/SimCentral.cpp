/*
 * Plays the Bluetooth stack for one simulated robot, delaying its confirmations through routines.
 * Connect leads to Establish, after which Subscribe and Write work as long as Reaches accepts the
 * endpoint. However a link ends, it goes through EndLink, which also cancels the steps still
 * pending.
 */
#include "sim/robot/SimCentral.h"

#include "link/IBluetooth.h"

namespace vorn {
namespace {

constexpr double AdvertisingInterval = 0.25;
constexpr double ConnectTime = 0.1;

} // namespace

SimCentral::SimCentral(SimRobot& robot) : m_robot(robot), m_drops(robot.LinkDropped.Subscribe([this] { EndLink(); })) {}

void SimCentral::Initialize(std::function<void()> onReady, std::function<void(const QString&)>)
{
    m_isInitialized = true;
    m_routines.After(0, std::move(onReady));
}

void SimCentral::StartScan(ScanCallback onDevice)
{
    StopScan();
    m_scan = m_routines.Start(Scan(std::move(onDevice)));
}

Routine SimCentral::Scan(ScanCallback onDevice)
{
    for (;;) {
        co_await Seconds(AdvertisingInterval);
        // A fresh copy each round lets a callback call Advertise during the loop below. A linked
        // robot is not listed.
        auto devices = m_bystanders;
        if (m_robot.IsOn() && !m_robot.IsLinked())
            devices[SimRobot::Address] = SimRobot::Name;
        for (const auto& [address, name] : devices) {
            // A callback may have stopped the scan, and the remaining devices must then go
            // unreported.
            if (IsScanning())
                onDevice(address, name);
        }
    }
}

void SimCentral::Connect(const QString& address, ConnectCallbacks callbacks)
{
    // Must come before the new callback is stored, so that the old connection gets its own report.
    EndLink();
    m_address = address;
    m_onDisconnected = callbacks.disconnected;
    m_linkSteps.Start(Establish(address, std::move(callbacks)));
}

Routine SimCentral::Establish(QString address, ConnectCallbacks callbacks)
{
    co_await Seconds(ConnectTime);
    m_isLinked = address == SimRobot::Address && m_robot.OpenLink();
    if (!m_isLinked) {
        // A failed connection is reported through the disconnected callback.
        EndLink();
        co_return;
    }
    callbacks.connected();
    co_await NextFrame();
    callbacks.characteristicFound({address, RobotService, RobotCharacteristic});
}

void SimCentral::RequestMtu(const QString&, int mtu, std::function<void(int granted)> onReply)
{
    if (m_isLinked)
        m_linkSteps.After(0, std::bind_front(std::move(onReply), mtu));
}

void SimCentral::Subscribe(const Endpoint& endpoint, std::function<void()> onSubscribed,
                           std::function<void(const Bytes&)> onData)
{
    if (!Reaches(endpoint))
        return;
    m_notifications = m_robot.Notification.Subscribe(std::move(onData));
    m_linkSteps.After(0, std::move(onSubscribed));
}

void SimCentral::Write(const Endpoint& endpoint, const Bytes& data)
{
    if (Reaches(endpoint))
        m_robot.Write(data);
}

void SimCentral::Disconnect(const QString& address)
{
    if (address == m_address)
        EndLink();
}

void SimCentral::Deinitialize()
{
    EndLink();
    // Also drops the disconnect report that EndLink has just queued, as well as a running scan.
    m_routines.StopAll();
    m_isInitialized = false;
}

bool SimCentral::Reaches(const Endpoint& endpoint) const
{
    return m_isLinked && endpoint.address == m_address && endpoint.service == RobotService &&
           endpoint.characteristic == RobotCharacteristic;
}

void SimCentral::EndLink()
{
    if (std::exchange(m_isLinked, false))
        m_robot.CloseLink();
    m_linkSteps.StopAll();
    m_notifications.Reset();
    // Queued on m_routines because m_linkSteps has just been stopped. The exchange makes it one
    // report per connection.
    if (m_onDisconnected)
        m_routines.After(0, std::exchange(m_onDisconnected, {}));
}

} // namespace vorn

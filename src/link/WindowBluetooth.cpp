/*
 * Drives a Bluetooth library that has no callbacks by polling it from `Update`. A connection goes
 * through three stages: the service scan finds the robot's service, which starts the
 * characteristic scan, which in turn subscribes and reports the connection. The scanning flags
 * select which queues are polled, while received packets are drained on each update and passed to
 * the codec.
 */
#include "link/WindowBluetooth.h"

#include "engine/Log.h"

namespace vorn {
namespace {

using Status = PollingBle::Status;

// Scan results are compared in this form, with braces around the UUID, and requests to the library
// use it too.
QString Braced(const QString& uuid)
{
    return '{' + uuid + '}';
}

/// Hands over every item that is available, and returns whether the scan has finished.
template <class Item>
bool Drain(PollingBle& library, Status (PollingBle::*poll)(Item&), auto&& onItem)
{
    // Ends at the first status other than `Available`. A result of false means that nothing more
    // is ready now, so the caller must keep its scanning flag and poll again.
    for (Item item;;) {
        const Status status = (library.*poll)(item);
        if (status != Status::Available)
            return status == Status::Finished;
        onItem(item);
    }
}

} // namespace

void WindowBluetooth::Update()
{
    if (isScanningDevices)
        PollDevices();
    if (isScanningServices)
        PollServices();
    // Polled after the services, so a service found in this update has its characteristics polled
    // at once.
    if (isScanningCharacteristics)
        PollCharacteristics();
    Drain(m_library, &PollingBle::PollData, [this](const PollingBle::Packet& packet) {
        if (!packet.bytes.empty())
            m_codec.CommandPicsAddInBuff(packet.bytes);
    });
    // An empty text and "Ok" both count as no error.
    if (const QString error = m_library.LastError(); !error.isEmpty() && error != "Ok")
        Log::Warning(error);
}

void WindowBluetooth::PollDevices()
{
    const bool finished = Drain(m_library, &PollingBle::PollDevice, [this](const PollingBle::Device& device) {
        // Devices whose name has a size of 4 or less are not reported.
        if (device.name.size() > 4)
            ScanDev(device.id, device.name);
    });
    if (finished)
        isScanningDevices = false;
}

void WindowBluetooth::PollServices()
{
    const bool finished = Drain(m_library, &PollingBle::PollService, [this](const QString& uuid) {
        if (uuid != Braced(RobotService))
            return;
        Log::Info("找到了服务");
        m_library.ScanCharacteristics(_address, uuid);
        isScanningCharacteristics = true;
        Log::Info("开启特性扫描");
        // Set when the service is found, before the subscription exists. It tells the end of the
        // service scan that the robot was there.
        m_isConnected = true;
    });
    if (!finished)
        return;
    Log::Info("服务器扫描结束了，执行到结束了");
    isScanningServices = false;
    // The scan ended without the robot's service, so the attempt has failed. The callback is
    // called without a check and must be callable.
    if (!m_isConnected)
        DisConnectedEvent();
}

void WindowBluetooth::PollCharacteristics()
{
    const bool finished = Drain(m_library, &PollingBle::PollCharacteristic, [this](const QString& uuid) {
        if (uuid != Braced(RobotCharacteristic))
            return;
        SubScribeCharacteristic(_address, Braced(RobotService), uuid);
        Log::Info("找到了对应的特性");
    });
    if (!finished)
        return;
    isScanningCharacteristics = false;
    Log::Info("特性扫描结束了，执行到结束了");
}

void WindowBluetooth::ScanDevice(ScanCallback deviceInfo)
{
    ScanDev = std::move(deviceInfo);
    m_library.StartDeviceScan();
    isScanningDevices = true;
}

void WindowBluetooth::StopScan()
{
    m_library.StopDeviceScan();
    isScanningDevices = false;
}

void WindowBluetooth::ConectToPeripheral(const QString& address, Callback onConnected, Callback disConnected)
{
    m_library.ScanServices(address);
    _address = address;
    OnConnectdEvent = std::move(onConnected);
    DisConnectedEvent = std::move(disConnected);
    isScanningServices = true;
    // Cleared for the new attempt, since a value left from an earlier connection would hide a
    // failed service scan.
    m_isConnected = false;
}

void WindowBluetooth::SubScribeCharacteristic(const QString&, const QString&, const QString&)
{
    Log::Info("!23");
    m_library.Subscribe(_address, Braced(RobotService), Braced(RobotCharacteristic));
    // The callback is taken out before it is called, so a second matching characteristic does not
    // report the same connection again.
    if (const Callback onConnected = std::exchange(OnConnectdEvent, {}))
        onConnected();
}

void WindowBluetooth::SendBytes(const QString& address, const Bytes& data)
{
    m_library.Send({data, address, Braced(RobotService), Braced(RobotCharacteristic)});
}

void WindowBluetooth::Quit()
{
    Log::Info("退出了");
    m_library.Quit();
}

} // namespace vorn

/*
 * Carries scanning, connecting and raw bytes between the app and the system's Bluetooth stack.
 * Connecting runs in steps: connect, find a known characteristic, request the MTU, subscribe, and
 * only then call the connected callback. A non-empty OnConneted marks an attempt still under way,
 * and the steps test it before they go on. Received bytes go to the codec, which puts frames
 * together.
 */
#include "link/AndroidIOSBluetooth.h"

#include "engine/Log.h"

namespace vorn {
namespace {

constexpr int WantedMtu = 512;
constexpr double ConnectTimeout = 15;

} // namespace

AndroidIOSBluetooth::AndroidIOSBluetooth(BleCentral& central, BLEProtocol2& codec) : m_central(central), m_codec(codec)
{
}

void AndroidIOSBluetooth::Init()
{
    m_central.Initialize([] { Log::Info("蓝牙初始化完成"); },
                         [this](const QString& error) { ErrorEvent.Raise(error); });
    m_central.SetLowLatencyScan();
    m_central.SetHighConnectionPriority();
    m_errorLog = ErrorEvent.Subscribe(Log::Warning);
}

void AndroidIOSBluetooth::ScanDevice(ScanCallback deviceInfo)
{
    if (std::exchange(isScan, true)) {
        ErrorEvent.Raise(" Can't ScanDevs");
        return;
    }
    m_central.StartScan([deviceInfo = std::move(deviceInfo)](const QString& address, const QString& name) {
        if (!name.isEmpty() && name != "No Name")
            deviceInfo(address, name);
    });
}

void AndroidIOSBluetooth::StopScan()
{
    if (std::exchange(isScan, false))
        m_central.StopScan();
    else
        ErrorEvent.Raise(" Can't StopScanDevs");
}

void AndroidIOSBluetooth::ConectToPeripheral(const QString& address, Callback onConnected, Callback disConnected)
{
    AbandonAttempt();
    OnConneted = std::move(onConnected);
    _disConnected = std::move(disConnected);
    // One timer covers all steps up to the subscription. Disconnecting and then calling ReportLoss
    // ends the attempt even if the stack sends no report of its own.
    m_connectionSteps.After(ConnectTimeout, [this, address] {
        ErrorEvent.Raise("The connection to " + address + " timed out");
        m_central.Disconnect(address);
        ReportLoss();
    });

    BleCentral::ConnectCallbacks callbacks;
    callbacks.connected = [address] { Log::Info("已连接设备:" + address); };
    callbacks.characteristicFound = [this](const BleCentral::Endpoint& endpoint) { CheckPeripheral(endpoint); };
    // The end of an earlier link may be reported only after the next attempt has begun.
    callbacks.disconnected = [this, attempt = ++m_attempt] {
        if (attempt == m_attempt)
            ReportLoss();
    };
    m_central.Connect(address, std::move(callbacks));
}

void AndroidIOSBluetooth::CheckPeripheral(const BleCentral::Endpoint& endpoint)
{
    Log::Info(endpoint.service + "----------" + endpoint.characteristic);
    const QString characteristic = endpoint.characteristic.toLower();
    // Once subscribed, OnConneted is empty and further characteristics are ignored. Only the found
    // name is lower-cased, so WritCharacteristic() matches only if it is lower case itself.
    if (!OnConneted || (characteristic != "ffc1" && characteristic != WritCharacteristic()))
        return;
    Log::Warning("进入了连接特性！！！！！！！！！！！！");
    m_connectionSteps.After(0.1, [this, endpoint] {
        SubScribeCharacteristic(endpoint.address, endpoint.service, endpoint.characteristic);
    });
}

void AndroidIOSBluetooth::SubScribeCharacteristic(const QString& address, const QString& service,
                                                  const QString& characteristic)
{
    const BleCentral::Endpoint endpoint{address, service, characteristic};
    m_central.RequestMtu(address, WantedMtu, [this, endpoint](int granted) {
        Log::Info(QString("MTU返回:%1,%2").arg(endpoint.address).arg(granted));
        // The answer may come after the attempt was abandoned; an empty OnConneted then stops the
        // sequence. The granted size is only logged, so a smaller MTU does not end the attempt.
        if (OnConneted)
            m_connectionSteps.After(0.3, [this, endpoint] { Subscribe(endpoint); });
    });
    Log::Warning("执行到了回调！！！！！！！！！！！！");
}

void AndroidIOSBluetooth::Subscribe(const BleCentral::Endpoint& endpoint)
{
    const auto onSubscribed = [this] {
        Log::Info("订阅连接完成！！！");
        // Also cancels the connect timeout, which would otherwise cut a working link after 15
        // seconds, and the pending steps of a second matching characteristic.
        m_connectionSteps.StopAll();
        if (const Callback onConnected = std::exchange(OnConneted, {}))
            onConnected();
    };
    m_central.Subscribe(endpoint, onSubscribed, [this](const Bytes& data) { ReceiveMsg(data); });
}

void AndroidIOSBluetooth::ReceiveMsg(const Bytes& data)
{
    Log::Info(JoinHex(data));
    m_codec.CommandPicsAddInBuff(data);
}

void AndroidIOSBluetooth::SendBytes(const QString& address, const Bytes& data)
{
    Log::Info("发送的蓝牙指令" + JoinHex(data));
    m_central.Write({address, WritService(), WritCharacteristic()}, data);
}

void AndroidIOSBluetooth::DisConnect(const QString& address)
{
    // _disConnected stays set, so a disconnect that the stack reports afterwards still reaches the
    // caller.
    AbandonAttempt();
    m_central.Disconnect(address);
}

void AndroidIOSBluetooth::Quit()
{
    AbandonAttempt();
    isScan = false;
    m_central.Deinitialize();
}

void AndroidIOSBluetooth::AbandonAttempt()
{
    m_connectionSteps.StopAll();
    OnConneted = {};
}

void AndroidIOSBluetooth::ReportLoss()
{
    AbandonAttempt();
    // Taken out before the call, so a loss is reported once per attempt, even when a timeout is
    // followed by the stack's own report, and a handler that connects again can store a new
    // callback.
    if (const Callback disConnected = std::exchange(_disConnected, {}))
        disConnected();
}

} // namespace vorn

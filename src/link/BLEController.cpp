/*
 * Joins the Bluetooth transport, the frame codec and the rest of the app. Calls go down to the
 * transport with the remembered address; its reports come back through Connected and DisConnected,
 * and decoded commands through the codec's event to the dispatcher. Init opens the transport once,
 * and Close lets it be opened again. m_isConnected gates Send, and ForgetDevice clears it together
 * with the address and the waiting state.
 */
#include "link/BLEController.h"

#include "engine/Clock.h"
#include "engine/EnumName.h"
#include "engine/Log.h"
#include "link/AndroidIOSBluetooth.h"
#include "link/LinkUi.h"
#include "link/RobotText.h"

#include <algorithm>
#include <array>

namespace vorn {
namespace {

/// The names that robots advertise begin with one of these.
constexpr std::array keyWordList{"VORN-M-"};

} // namespace

BLEController::BLEController(BleCentral& central)
    : Bluetooth(std::make_unique<AndroidIOSBluetooth>(central, m_codec)),
      m_dispatcher(m_codec.CommandRecive.Subscribe(
          [this](const QString&, const std::vector<BLECommand>& commands) { BLEProtocol_CommandInfoRecive(commands); }))
{
}

QString BLEController::ActionDirectory(ActionType type)
{
    return type == ActionType::Land ? UserLandActionDirectory : UserRackActionDirectory;
}

Bytes BLEController::GetDataBytes(const QString& text)
{
    return EncodeRobotText(text);
}

void BLEController::Init()
{
    if (!std::exchange(_isOpenBluetooth, true))
        Bluetooth->Init();
}

void BLEController::Close()
{
    m_routines.StopAll();
    ForgetDevice();
    _isOpenBluetooth = false;
    Bluetooth->Quit();
}

void BLEController::ScanDevice()
{
    if (!GetInScan())
        Bluetooth->ScanDevice(std::bind_front(&BLEController::ScanDeviceCallBack, this));
}

void BLEController::ScanDeviceCallBack(const QString& devAddress, const QString& devName)
{
    // A case-sensitive prefix test; devices with other names are dropped without an event.
    if (std::ranges::none_of(keyWordList, [&](const char* word) { return devName.startsWith(word); }))
        return;
    Log::Info("address" + devAddress + "devname" + devName);
    ScanDeviceEvent.Raise(devAddress, devName);
}

void BLEController::Rescan()
{
    if (GetInScan())
        StopScan();
    Log::Info("停止扫描 " + QString::number(Clock::Now()));
    // If a scan has begun again within this second, ScanDevice sees it and does nothing. Close
    // cancels the pending start.
    m_routines.After(1, [this] {
        Log::Info("开始扫描 " + QString::number(Clock::Now()));
        ScanDevice();
    });
}

void BLEController::ConnectDevice(const QString& devAddress, const QString& devName)
{
    // The sequence of a lost link may still be in a pause, and would end the new one.
    m_connectionSequence.Stop();
    _devName = devName;
    _devAddress = devAddress;
    m_connecting.emplace();
    Bluetooth->ConectToPeripheral(
        devAddress, [this] { Connected(); }, [this] { DisConnected(); });
}

void BLEController::Connected()
{
    Log::Info("蓝牙连接成功了！");
    // The phase and the flag are set before the sequence starts, because Send drops commands while
    // m_isConnected is false.
    InitializePhase_Robot = Phase::Linked;
    m_isConnected = true;
    m_connectionSequence = m_routines.Start(CheckBleConnecting());
    m_connecting.reset();
}

void BLEController::DisConnected()
{
    Log::Info("111111111111111111------------断开连接-----------------111111111111111");
    // Raised while the address and name are still stored. The copies keep the arguments intact if
    // a handler connects or disconnects, which changes those fields.
    ConnectedDevChangeEvent.Raise(QString(_devAddress), QString(_devName), false);
    ForgetDevice();
    LinkUi::Instance().DropWaits();
}

void BLEController::DisConnect()
{
    // Noted first, because ForgetDevice clears the address. Without a known device no event is
    // raised; otherwise handlers run with IsConnected() already false.
    const bool isKnown = !_devAddress.isEmpty();
    if (isKnown)
        Bluetooth->DisConnect(_devAddress);
    ForgetDevice();
    if (isKnown)
        DisConnectEvent.Raise();
}

void BLEController::ForgetDevice()
{
    _devAddress.clear();
    _devName.clear();
    m_isConnected = false;
    m_connecting.reset();
}

void BLEController::Send(CommandType type, Bytes data)
{
    if (!m_isConnected)
        return;
    const Bytes frame = BLEProtocol2::TransferCommandToData({type, std::move(data)});
    Log::Info("SendMsg:" + EnumName(type) + ':' + JoinDecimal(frame));
    Bluetooth->SendBytes(_devAddress, frame);
}

} // namespace vorn

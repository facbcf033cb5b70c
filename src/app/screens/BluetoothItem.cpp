/*
 * Turns scan reports into a row's state, and a tap into a connect or disconnect request to
 * BLEController.
 */
#include "app/screens/BluetoothItem.h"

#include "app/GameManager.h"
#include "engine/Log.h"
#include "link/BLEController.h"

namespace vorn {

void BluetoothItem::SetVal(const QString& address, const QString& name, std::function<void()> onConnect)
{
    _address = address;
    connectCall = std::move(onConnect);
    SetName(name);
    // The scan goes on reporting a robot while it is being connected, which must not tick it off early.
    if (ConnectType() != Connecting)
        SetIsConnected(!name.isEmpty() && name == BLEController::Instance().DevName() ? Connected : Idle);
}

void BluetoothItem::ConnectBtnEvent()
{
    if (ConnectType() == Connecting || !CanClick)
        return;
    BLEController& link = BLEController::Instance();
    if (!link.IsConnected()) {
        Log::Info("开始连接蓝牙设备");
        GameManager::PlayClickAudio();
        // The state changes before ConnectDevice is called, so that a scan report arriving during
        // the attempt leaves it at Connecting.
        SetIsConnected(Connecting);
        connectCall();
        link.ConnectDevice(_address, Name());
    } else if (link.DevName() == Name()) {
        // Only a row with the connected robot's name disconnects; a tap on another one does
        // nothing while the connection lasts.
        DisConnectBtnEvent();
    }
}

void BluetoothItem::DisConnectBtnEvent()
{
    SetIsConnected(Idle);
    GameManager::PlayClickAudio();
    BLEController::Instance().DisConnect();
    Log::Info("断开蓝牙设备");
}

} // namespace vorn

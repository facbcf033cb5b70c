/*
 * Shows the robots that a scan reports, lets the user connect to one and closes once that has
 * worked. News from BLEController comes in through the listeners set up in Start. ScanDeviceInfo
 * fills the rows, and a tapped row locks the list until ConnectedDevChange or DisConnectCallBack
 * unlocks it. BeginSearch gives its search a timeout, checkBle, which a reported robot cancels and
 * which otherwise can lead to the NotFound page.
 */
#include "app/screens/BlueConnectPanel.h"

#include "app/GameManager.h"
#include "app/screens/BluetoothPermissions.h"
#include "app/ui/TipManager.h"
#include "app/ui/UIManager.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "i18n/LanguageDataManager.h"
#include "link/BLEController.h"

namespace vorn {
namespace {

constexpr double FlushPause = 2;
constexpr double RefreshPause = 5;
constexpr double ScanPatience = 60;

} // namespace

void BlueConnectPanel::OnEnter()
{
    BasePanel::OnEnter();
    BLEController& link = BLEController::Instance();
    SetCanFlush(true);
    SetConnected(link.IsConnected());
    SetPanelState(link.IsConnected() ? RobotList : Searching);
    if (link.IsConnected())
        return;
    if (link.IsOpenBluetooth())
        link.ScanDevice();
    else
        StartRoutine(AwaitBlueInit());
}

void BlueConnectPanel::OnExit()
{
    BasePanel::OnExit();
    BLEController::Instance().StopScan();
}

// SkipTip isn't remembered, so that ReturnBtn can go back: from RobotList, CloseBtn shows SkipTip
// while curPageType stays RobotList, and ReturnBtn restores it.
void BlueConnectPanel::SetPanelState(Page page)
{
    SetShownPage(page);
    if (page != SkipTip)
        curPageType = page;
}

void BlueConnectPanel::BtnClick(const QString& name)
{
    BLEController& link = BLEController::Instance();
    // With a connection the screen closes at once. Without one, CloseBtn falls through to the
    // chain below and shows the skip tip, and ConfirmBtn does the closing.
    if (name == "CloseBtn" && link.IsConnected()) {
        UIManager::Instance().CloseAndResumePanel();
        return;
    }

    if (name == "FlushBtn") {
        Flush();
    } else if (name == "RefreshBtn") {
        Refresh();
    } else if (name == "RescanBtn") {
        Restart();
    } else if (name == "HelpBtn") {
        SetPanelState(Help);
    } else if (name == "ReturnBtn") {
        SetPanelState(curPageType);
    } else if (name == "ConfirmBtn") {
        UIManager::Instance().CloseAndResumePanel();
    } else if (name == "CloseBtn") {
        SetPanelState(SkipTip);
    } else if (name == "PlayBtn") {
        Log::Info("播放耍酷动画");
        link.Send(CommandType::FolderActionNameMovesOrActionProgress, BLEController::GetDataBytes("Action/Hello"));
    }
    GameManager::PlayClickAudio();
}

void BlueConnectPanel::Start()
{
    BLEController& link = BLEController::Instance();
    Listen(link.ScanDeviceEvent, &BlueConnectPanel::ScanDeviceInfo);
    Listen(link.ConnectedDevChangeEvent, &BlueConnectPanel::ConnectedDevChange);
    Listen(link.DisConnectEvent, &BlueConnectPanel::DisConnectCallBack);
}

void BlueConnectPanel::ScanDeviceInfo(const QString& address, const QString& name)
{
    BluetoothItem* row = FindRow(address);
    // A robot is reported again and again, which must not keep throwing the user off the help page.
    if (curPageType != RobotList && (!row || curPageType != Help))
        SetPanelState(RobotList);
    // Rows are matched by address, so a repeated report updates its row. A robot first seen during
    // an attempt gets a locked row like the others.
    if (!row) {
        row = new BluetoothItem;
        row->SetCanClick(!IsConnecting());
        _scanDeviceDic->Append(row);
    }
    row->SetVal(address, name, [this] { SetLocked(true); });
    checkBle.Stop();
}

void BlueConnectPanel::ConnectedDevChange(const QString& devAddress, const QString& devName, bool isConnect)
{
    Log::Info("更改连接设备信息" + devAddress);
    if (devAddress.isEmpty())
        return;
    SetConnected(isConnect);
    // The list may have been cleared since the tap, so the row can be missing here; the rows that
    // are left then go idle.
    if (BluetoothItem* row = FindRow(devAddress); !row) {
        SetRowsIdle();
    } else if (isConnect) {
        row->SetIsConnected(BluetoothItem::Connected);
        if (IsActive())
            UIManager::Instance().CloseAndResumePanel();
        Toast("TEXT_BCP_ConnectSucceed");
    } else {
        row->SetIsConnected(BluetoothItem::Idle);
        TipManager::Instance().ShowToast(devName + ' ' + LanguageDataManager::GetUIValue("TEXT_SP_DP_Disconnect"),
                                         ToastText::Ready);
        DisConnectCallBack();
    }
    SetLocked(false);
}

void BlueConnectPanel::DisConnectCallBack()
{
    // This is all that the screen hears of an attempt that the link has given up.
    SetLocked(false);
    SetConnected(false);
    SetRowsIdle();
    // An inactive panel resets its rows but starts no scan; OnEnter takes care of the next search.
    if (!IsActive())
        return;
    BLEController& link = BLEController::Instance();
    if (link.GetInScan())
        link.StopScan();
    // The old rows have to go before the scan starts, or robots that it reports could be cleared
    // with them.
    BeginSearch();
    link.ScanDevice();
}

void BlueConnectPanel::SetRowsIdle()
{
    for (BluetoothItem* row : _scanDeviceDic->Rows<BluetoothItem>())
        row->SetIsConnected(BluetoothItem::Idle);
}

void BlueConnectPanel::SetLocked(bool locked)
{
    SetIsConnecting(locked);
    for (BluetoothItem* row : _scanDeviceDic->Rows<BluetoothItem>())
        row->SetCanClick(!locked);
}

BluetoothItem* BlueConnectPanel::FindRow(const QString& address) const
{
    const QList<BluetoothItem*> rows = _scanDeviceDic->Rows<BluetoothItem>();
    const auto row = std::ranges::find(rows, address, &BluetoothItem::Address);
    return row != rows.end() ? *row : nullptr;
}

// Empties the list and scans again but, unlike Restart, keeps the page and the running timeout.
// The button stays off for FlushPause seconds.
void BlueConnectPanel::Flush()
{
    if (BLEController::Instance().IsConnected())
        return;
    SetCanFlush(false);
    After(FlushPause, [this] { SetCanFlush(true); });
    _scanDeviceDic->Clear();
    BLEController::Instance().Rescan();
}

void BlueConnectPanel::Refresh()
{
    // After a refresh at second 10, a press at 15 is ignored and one at 15.1 works. Ignored
    // presses don't extend the wait, as the time is stored only below.
    if (refreshOldTime && Clock::Now() - *refreshOldTime <= RefreshPause)
        return;
    refreshOldTime = Clock::Now();
    Log::Info(QString::number(*refreshOldTime));
    Restart();
}

void BlueConnectPanel::Restart()
{
    BLEController& link = BLEController::Instance();
    if (link.IsConnected())
        link.DisConnect();
    BeginSearch();
    link.Rescan();
}

void BlueConnectPanel::BeginSearch()
{
    // Without this, the timeout of an earlier search could end the new one too soon.
    checkBle.Stop();
    checkBle = StartRoutine(CheckScanBT());
    _scanDeviceDic->Clear();
    SetPanelState(Searching);
}

Routine BlueConnectPanel::AwaitBlueInit()
{
    const bool isAllowed = co_await ObtainBluetoothPermissions();
    if (!isAllowed) {
        UIManager::Instance().CloseAndResumePanel();
        co_return;
    }
    BLEController::Instance().Init();
    co_await Seconds(2);
    BLEController::Instance().ScanDevice();
}

Routine BlueConnectPanel::CheckScanBT()
{
    co_await Seconds(ScanPatience);
    BLEController& link = BLEController::Instance();
    // The state is read after the wait, so a connection, a stopped scan or a listed robot by then
    // keeps NotFound away.
    if (link.GetInScan() && !link.IsConnected() && _scanDeviceDic->Count() == 0) {
        link.StopScan();
        SetPanelState(NotFound);
    }
}

} // namespace vorn

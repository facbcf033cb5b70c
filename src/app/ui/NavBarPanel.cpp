/*
 * Fills the bar from the current screen's `NavBarSetup` and keeps it in step with the robot link.
 * Setups, link events and state reports end in property setters, while presses come back by button
 * name through `BtnClick`. `m_setup` outlives the setup call because later presses and connection
 * changes read it again.
 */
#include "app/ui/NavBarPanel.h"

#include "app/GameManager.h"
#include "app/ui/TipManager.h"
#include "app/ui/UIManager.h"
#include "engine/Log.h"
#include "i18n/LanguageDataManager.h"
#include "link/BLEController.h"

namespace vorn {
namespace {

// Takes a copy, because the handler may set the bar up anew.
void Run(const char* logLine, std::function<void()> handler)
{
    if (logLine)
        Log::Info(logLine);
    if (handler)
        handler();
}

} // namespace

// Each limit belongs to the lower step: 30 gives 1 bar, 31 and 66 give 2, and 67 gives 3.
int NavBarPanel::BarsFor(int battery)
{
    return battery <= 30 ? 1 : battery <= 66 ? 2 : 3;
}

// Masked counts as shown, so it sets both flags, and Hidden clears both. The stored setup stays,
// with its handlers.
void NavBarPanel::InitNavBarEvent(Look look)
{
    SetShown(look != Look::Hidden);
    SetMasked(look == Look::Masked);
}

void NavBarPanel::InitNavBarEvent(NavBarSetup setup)
{
    // Moved first, so everything below must read `m_setup` and not the emptied `setup`.
    m_setup = std::move(setup);
    InitNavBarEvent(Look::Shown);
    SetTitle(LanguageDataManager::GetCurrentLanguageDicVal(m_setup.title));
    SetHasCamera(m_setup.camera != nullptr);
    SetHasHelp(m_setup.help != nullptr);
    SetHasBack(m_setup.showBack);
    SetHasSetting(m_setup.showSetting);
    SetHasMusic(m_setup.showMusic);

    BLEController& link = BLEController::Instance();
    SetHasBattery(m_setup.showBattery && link.IsConnected());
    // Without a status the bars keep their last value, which is 3 at first.
    if (const auto& status = link.GetDeviceInfoModel())
        SetBatteryBars(BarsFor(status->Battery));
}

void NavBarPanel::OnStateChange(int state)
{
    SetHasState(true);
    SetRobotGroundState(state);
    FlushStateText();
}

void NavBarPanel::FlushStateText()
{
    // Any state but 0 reads as on the ground.
    const QString state = LanguageDataManager::GetUIValue(RobotGroundState() == 0 ? "TEXT_AP_SKY" : "TEXT_AP_GROUND");
    SetStateText(LanguageDataManager::GetUIValue("TEXT_State").replace("{0}", state));
}

void NavBarPanel::BtnClick(const QString& name)
{
    if (name == "BackBtn") {
        if (m_setup.back)
            Run(nullptr, m_setup.back);
        else
            UIManager::Instance().ClosePanel();
    } else if (name == "CameraBtn") {
        Run("相机", m_setup.camera);
    } else if (name == "HelpBtn") {
        Run("帮助", m_setup.help);
    } else if (name == "SettingBtn") {
        Run("setting", SettingBtnEvent);
    } else if (name == "PowerBtn") {
        Run("电量", PowerBtnEvent);
    } else if (name == "MissionMusicBtn") {
        TipManager::Instance().ShowAudioTipPlanel({}, {});
    } else if (name == "StateBtn") {
        StartRoutine(RequestState());
        GameManager::PlayClickAudio();
    }
}

void NavBarPanel::Start()
{
    BLEController& link = BLEController::Instance();
    Listen(UIManager::Instance().RectChangeEvent, &View::ApplySafeArea);
    Listen(link.ConnectedDevChangeEvent,
           [this](const QString&, const QString&, bool connected) { OnConnectStateChange(connected); });
    Listen(link.DisConnectEvent, [this] { OnConnectStateChange(false); });
    Listen(link.DeviceInfoChangeEvent,
           [this](const DeviceInfoModel& status) { SetBatteryBars(BarsFor(status.Battery)); });
    Listen(link.OnStateChange, &NavBarPanel::OnStateChange);
    connect(&TipManager::Instance(), &TipManager::waitingChanged, this,
            [this] { SetBlocked(TipManager::Instance().Waiting()); });
}

// A report from an earlier link no longer counts, so the state falls back to 1 until the robot
// reports again. The text is built from that state and has to come after it.
void NavBarPanel::OnConnectStateChange(bool connected)
{
    SetHasBattery(m_setup.showBattery && connected);
    SetHasState(m_setup.showBattery && connected);
    SetRobotGroundState(1);
    FlushStateText();
}

Routine NavBarPanel::RequestState()
{
    // Lives in the coroutine's frame, so it spans the send and the whole pause. An answer does not
    // cut the pause short: it arrives separately, through `OnStateChange`.
    const WaitingScope waiting;
    BLEController::Instance().Send(CommandType::GetRobotState, {0});
    co_await Seconds(3);
}

} // namespace vorn

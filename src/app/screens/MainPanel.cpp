/*
 * Runs the home screen. Each entry refreshes the night look, the sound and connection state, and
 * either asks for consent or goes straight on to OnPermissionBack, which starts the guide the
 * first time. SetGuideState moves through the guide's pages and fetches the notifications when it
 * ends; Start fetches them if there is no guide to wait for. Between entries, the events of the
 * link keep the connection and battery display up to date.
 */
#include "app/screens/MainPanel.h"

#include "app/App.h"
#include "app/GameManager.h"
#include "app/PersistentManager.h"
#include "app/ui/OpenLink.h"
#include "app/ui/TipManager.h"
#include "app/web/NetUrl.h"
#include "app/web/OpenWXMiniManager.h"
#include "app/web/WebService.h"
#include "link/BLEController.h"

namespace vorn {
namespace {

constexpr int GuidePageCount = 4;

/// The screens that need a robot, by the name of their button.
const std::map<QString, UIPanel> Features{
    {"ToActionBtn", UIPanel::ActionsPanel},
    {"ToMissionsBtn", UIPanel::ChooseGamePanel},
    {"ToProgramBtn", UIPanel::CustomProgramPanel},
    {"ToBTControlBtn", UIPanel::ControlPanel},
};

} // namespace

void MainPanel::OnEnter()
{
    BasePanel::OnEnter();
    // Has to come before OnPermissionBack below, which may show page 0. In the reverse order the
    // guide would vanish at once.
    SetGuidePage(-1);
    const int hour = Clock::WallTime().time().hour();
    // Night is 19:00 to 5:59: at 18:59 the hour is 18, which still counts as day.
    SetIsNight(hour < 6 || hour > 18);
    TipManager& tips = TipManager::Instance();
    tips.NavBar().InitNavBarEvent(NavBarPanel::Look::Hidden);

    const AppSetting& setting = PersistentManager::Instance().AppSetting;
    if (setting.AgreePolicy)
        OnPermissionBack();
    else if (AppConfig::Instance().IsChineseService())
        tips.ShowPermissionListPanelCN();
    else
        tips.ShowPermissionListPanel();

    // One button stands for both music and click sounds, so it shows "on" if either is on.
    SetSoundOn(setting.isBgm || setting.PlayClickAudio);
    SetConnected(BLEController::Instance().IsConnected());
}

void MainPanel::OnPermissionBack()
{
    PersistentManager& settings = PersistentManager::Instance();
    // Tests the old flag and sets it in one step. The guide thus counts as done from its first
    // page, and a later consent or entry doesn't start it again.
    if (std::exchange(settings.AppSetting.CompleteGuide, true))
        return;
    settings.SaveAppSetting();
    SetGuideState(0);
}

void MainPanel::SetGuideState(int guideState)
{
    // With four pages, states 0 to 3 show a page. State 4 or a negative one hides the guide.
    const bool isOver = guideState < 0 || guideState >= GuidePageCount;
    SetGuidePage(isOver ? -1 : guideState);
    if (isOver)
        StartRoutine(FetchNotifications());
}

void MainPanel::BtnClick(const QString& name)
{
    if (const auto feature = Features.find(name); feature != Features.end()) {
        if (BLEController::Instance().IsConnected())
            UIManager::Instance().ShowPanel(feature->second);
        else
            TipManager::Instance().ShowNeedConnectTip();
    } else if (name == "SettingBtn") {
        UIManager::Instance().ShowPanel(UIPanel::SettingPanel);
    } else if (name == "BlueBtn" || name == "ConnectBtn") {
        UIManager::Instance().ShowOverPanel(UIPanel::BlueConnectPanel);
    } else if (name == "VolumBtn") {
        VolumBtnEvent(!SoundOn());
    } else if (name == "WeChatBtn") {
        OpenCommunity();
    } else if (name == "NotificationBtn") {
        TipManager::Instance().ShowNotificationTipPanel(_notificationList);
    } else if (name == "Guide") {
        // On the last page this passes 3 + 1 = 4, which ends the guide.
        SetGuideState(GuidePage() + 1);
    }
    // Comes after the branches, so a press of "VolumBtn" has already changed the click setting by
    // now.
    GameManager::PlayClickAudio();
}

void MainPanel::Start()
{
    BLEController& link = BLEController::Instance();
    Listen(link.ConnectedDevChangeEvent, [this](const QString&, const QString&, bool connected) {
        Log::Info(connected ? "机器人连接状态 + True" : "机器人连接状态 + False");
        SetConnected(connected);
    });
    Listen(link.DisConnectEvent, [this] { SetConnected(false); });
    Listen(link.DeviceInfoChangeEvent,
           [this](const DeviceInfoModel& status) { SetBatteryBars(NavBarPanel::BarsFor(status.Battery)); });

    // A guide that is showing fetches them at its end; fetching now as well would list every banner twice.
    if (PersistentManager::Instance().AppSetting.CompleteGuide && GuidePage() < 0)
        StartRoutine(FetchNotifications());
}

void MainPanel::VolumBtnEvent(bool isPlay)
{
    GameManager::PlayAndStopBgm(isPlay);
    GameManager::ChangeClickASAndSave(isPlay);
    SetSoundOn(isPlay);
}

void MainPanel::OpenCommunity()
{
    if (AppConfig::Instance().IsChineseService())
        OpenWXMiniManager::Instance().OpenWXMini();
    else
        OpenLink(AppConfig::Instance().Region().Community);
}

Routine MainPanel::FetchNotifications()
{
    const Json body{{"model", WebService::Model}};
    const std::optional<ServiceReply> reply = co_await WebService::Call(NetUrl::NotificationUrl(), body);
    if (!reply)
        co_return;
    // An empty list leaves by the same way as a malformed one, so the flag below is set only when
    // there is something to show.
    if (!reply->Content().is_array() || reply->Content().empty()) {
        reply->LogError();
        co_return;
    }
    for (const Json& banner : reply->Content()) {
        const auto text = [&](const char* key) { return AsText(Member(banner, key)); };
        // The values fill the model by position, so their order must not change.
        _notificationList.push_back(
            {text("name"), text("tips_text"), text("image_oss_id"), text("description"), text("jump_url")});
    }
    SetHasNotifications(true);
}

} // namespace vorn

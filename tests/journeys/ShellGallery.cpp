/*
 * Brings the shell screens (home, connection and settings) into their various states and hands
 * each to Inspect under its own name, mostly once per language. The steps in a pass build on each
 * other, so each pass has to restore what it changed, such as the guide or the link to the robot.
 */
#include "app/screens/BlueConnectPanel.h"
#include "app/screens/MainPanel.h"
#include "app/ui/TipManager.h"
#include "harness/ScreenGallery.h"

namespace vorn {
namespace {

TEST_F(ScreenGallery, Home)
{
    Launch();
    InEveryLanguage([&] {
        TipManager& tips = TipManager::Instance();
        Inspect("home");
        tips.ShowPermissionListPanel();
        Inspect("consent");
        GoHome();
        // Puts the guide back to its first page in each pass, since the four taps below finish it.
        UIManager::Instance().GetPanel<MainPanel>()->SetGuideState(0);
        for (int page = 1; page <= 4; ++page) {
            Inspect(QString("guide-%1").arg(page));
            Tap("Guide");
        }
        Tap("ToActionBtn");
        Inspect("need-robot");
        GoHome();
        tips.ConfirmFlightAction([](bool) {});
        Inspect("flight-warning");
    });
    TipManager::Instance().ShowPermissionListPanelCN();
    Inspect("consent-chinese-service");
}

TEST_F(ScreenGallery, Connection)
{
    Launch();
    // A second device, so that the list shows more than the simulated robot.
    world.central->Advertise("02:00:00:00:00:07", "VORN-M-0007");
    InEveryLanguage([&] {
        robot.SetPower(true);
        Tap("ConnectBtn");
        ASSERT_TRUE(AdvanceUntil([&] { return IsShown(SimRobot::Name); }));
        Inspect("connect-list");
        Tap("HelpBtn");
        Inspect("connect-help");
        Tap("CloseBtn");
        Inspect("connect-later");
        Tap("ReturnBtn");
        Tap("RescanBtn");
        Inspect("connect-searching");
        // Sets the state directly instead of waiting for a scan to run out.
        UIManager::Instance().GetPanel<BlueConnectPanel>()->SetPanelState(BlueConnectPanel::NotFound);
        Inspect("connect-failed");
    });
}

TEST_F(ScreenGallery, Settings)
{
    // Set before the launch, so that home comes up in its evening look.
    Clock::Instance().SetWallTime(QDateTime({2026, 3, 9}, {19, 0}));
    Launch();
    ConnectRobot();
    Inspect("home-night");
    InEveryLanguage([&] {
        Tap("SettingBtn");
        for (const QString page : {"Device", "AppSetting", "Language", "HelpCenter"}) {
            Tap("Menu" + page);
            Inspect("settings-" + page.toLower());
        }
        Tap("HelpBtn1");
        Inspect("settings-answer");
        Tap("HelpBtn1");
        Tap("MenuDevice");
        Tap("disconnectBtn");
        Inspect("settings-device-offline");
        // The link was cut for the offline view; the last view and the next language need it
        // again.
        ConnectRobot();
        GoHome();
        Tap("BlueBtn");
        Inspect("connect-connected");
    });
}

} // namespace
} // namespace vorn

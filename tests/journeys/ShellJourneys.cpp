/*
 * Follows the app's frame from first run to daily use: consent and guide, finding and losing the
 * robot, permissions, language and the waiting overlay. Tests act through taps, drags and keys,
 * and move time forward with Advance so that timeouts and replies can happen. They then compare
 * the visible panel with what the simulated robot and system recorded. Several restart the app to
 * show which choices were saved.
 */
#include "app/PersistentManager.h"
#include "app/screens/BluetoothItem.h"
#include "app/ui/TipManager.h"
#include "app/ui/UIManager.h"
#include "harness/Journey.h"
#include "link/BLEController.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

TEST_F(Journey, FirstRunLeadsThroughConsentAndGuideToHome)
{
    Launch(Window::Open, Install::New);
    Tap("SettingBtn");
    EXPECT_EQ(TopPanel(), UIPanel::MainPanel) << "the consent dialog covers the screen";
    Tap("AgreeBtn");
    // The guide has four pages and one tap turns each; home's own buttons stay hidden until the
    // last.
    for (int page = 0; page < 4; ++page) {
        EXPECT_FALSE(IsShown("NotificationBtn"));
        Tap("Guide");
    }
    Advance(0.1);
    EXPECT_FALSE(IsShown("Guide"));
    EXPECT_TRUE(IsShown("NotificationBtn"));
    EXPECT_TRUE(sounds.isMusicPlaying);

    Tap("VolumBtn");
    Restart();
    // The restart must remember three things at once: the consent, the finished guide and the
    // music switched off by VolumBtn.
    EXPECT_FALSE(IsShown("AgreeBtn") || IsShown("Guide") || sounds.isMusicPlaying);
    EXPECT_TRUE(IsShown("NotificationBtn"));
    PressKey(Qt::Key_Escape);
    EXPECT_TRUE(system->hasQuit);
}

TEST_F(Journey, ConnectSetTheVolumeLoseTheRobotAndReconnect)
{
    Launch();
    // Waits for the robot to appear in the list, taps it and waits until the connection screen has
    // gone. It serves both the first connection and the reconnection, whichever screen lies below.
    const auto connect = [&] {
        ASSERT_TRUE(AdvanceUntil([&] { return IsShown(SimRobot::Name); }));
        Tap(SimRobot::Name);
        ASSERT_TRUE(AdvanceUntil([] { return TopPanel() != UIPanel::BlueConnectPanel; }));
    };
    // An action that needs a robot asks first; confirming leads to the connection screen.
    Tap("ToActionBtn");
    Tap("confirmBtn");
    connect();
    EXPECT_EQ(Get("powerBtn").property("bars"), 3);
    robot.SetBattery(30);
    Advance(0.1);
    EXPECT_EQ(Get("powerBtn").property("bars"), 1);

    Tap("SettingBtn");
    EXPECT_EQ(TextOf("snText"), SimRobot::SerialNumber);
    EXPECT_EQ(TextOf("nowVolumeText"), "60");
    Drag(PointOf(Get("volumeSlider"), {0.6, 0.5}), PointOf(Get("volumeSlider"), {0, 0.5}));
    Advance(0.1);
    // The drag starts at 0.6 because the handle stands there at volume 60. It passes many values
    // on the way, yet one command goes out, with the final 0.
    EXPECT_THAT(robot.Payloads(CommandType::VoiceControl), ElementsAre(Bytes{0}));
    EXPECT_TRUE(IsShown("muteImg"));

    robot.DropLink();
    Advance(0.1);
    EXPECT_THAT(toasts, ElementsAre("Connected!", SimRobot::Name + " Disconnected"));
    Tap("connectBtn");
    connect();
    EXPECT_EQ(TextOf("BleName"), SimRobot::Name);
    // This key cuts the link from the app's side, whereas DropLink above cut it from the robot's.
    // The robot's row must return to Idle either way, or it would still look connected.
    PressKey(Qt::Key_W);
    EXPECT_FALSE(BLEController::Instance().IsConnected());
    const auto* row = UIManager::Instance().GetPanel(UIPanel::BlueConnectPanel)->findChild<BluetoothItem*>();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->ConnectType(), BluetoothItem::Idle);
}

TEST_F(Journey, TheRobotsDetailsLeaveAHeldVolumeSliderAlone)
{
    Launch();
    ConnectRobot();
    Tap("SettingBtn");
    Press(PointOf(Get("volumeSlider"), {0.6, 0.5}));
    MoveTo(PointOf(Get("volumeSlider"), {0.3, 0.5}));
    const QString held = TextOf("nowVolumeText");
    const qreal position = Get("volumeSlider").property("position").toReal();
    // Makes sure that the handle really moved; at 60 the comparisons below would prove nothing.
    EXPECT_NE(held, "60");
    // Asks for the robot's details while the slider is held. The reply carries the old volume,
    // which must move neither the number nor the handle under the finger.
    BLEController::Instance().Send(CommandType::CheckDevicesMsg);
    Advance(0.5);
    EXPECT_EQ(TextOf("nowVolumeText"), held);
    EXPECT_EQ(Get("volumeSlider").property("position").toReal(), position);
    Release();
    Advance(0.1);
    // Nothing is sent during the hold; the release sends one byte, the number that was shown.
    EXPECT_THAT(robot.Payloads(CommandType::VoiceControl), ElementsAre(Bytes{static_cast<std::uint8_t>(held.toInt())}));
}

TEST_F(Journey, AnAbandonedAttemptUnlocksTheConnectionScreen)
{
    Launch();
    // Three handshakes go unanswered, which uses up the first attempt. The second one has to get
    // through.
    robot.Silence(CommandType::HandShake, 3);
    Tap("ConnectBtn");
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The visible CloseBtn tells that the screen is unlocked. It disappears during an attempt,
        // so the second round can begin only if the failed attempt gave it back.
        ASSERT_TRUE(AdvanceUntil([&] { return IsShown(SimRobot::Name) && IsShown("CloseBtn"); }));
        Tap(SimRobot::Name);
        EXPECT_FALSE(IsShown("CloseBtn"));
        Advance(6);
    }
    EXPECT_EQ(TopPanel(), UIPanel::MainPanel);
    EXPECT_TRUE(BLEController::Instance().IsConnected());
}

TEST_F(Journey, PermissionsFollowTheSystemsLevel)
{
    system->grantsAll = false;
    system->answer = PermissionResult::Denied;
    Launch();
    Tap("ConnectBtn");
    Advance(1);
    EXPECT_EQ(TopPanel(), UIPanel::MainPanel);
    // Takes the list and empties it in one step, so that the second half sees only its own
    // requests.
    EXPECT_THAT(std::exchange(system->requestedPermissions, {}),
                ElementsAre("android.permission.BLUETOOTH_SCAN", "android.permission.BLUETOOTH_CONNECT"));

    // Android 11 has no BLUETOOTH_SCAN or BLUETOOTH_CONNECT permission; there a Bluetooth scan
    // needs location access, hence the other pair of names.
    system->osLevel = 30;
    system->answer = PermissionResult::Granted;
    // With the robot off nothing is found, so the scans run as long as they are allowed to: the
    // first past 100 s, the refreshed one for no more than 61 s.
    robot.SetPower(false);
    Tap("ConnectBtn");
    Advance(100);
    EXPECT_THAT(system->requestedPermissions,
                ElementsAre("android.permission.ACCESS_FINE_LOCATION", "android.permission.ACCESS_COARSE_LOCATION"));
    EXPECT_EQ(system->locationWakes, 1);
    EXPECT_TRUE(IsShown("ScanObj")) << "the first scan has no time limit";
    Tap("RefreshBtn");
    Advance(61);
    EXPECT_TRUE(IsShown("BleFailed"));
}

TEST_F(Journey, ALinkThatNoBrowserTakesSaysSo)
{
    Launch();
    system->opensUrls = false;
    Tap("SettingBtn");
    Tap("MenuAppSetting");
    Tap("WebsiteBtn");
    // The attempt to open the page is still recorded; what differs is the refusal, which must
    // reach the user as a toast.
    EXPECT_THAT(system->openedUrls, SizeIs(1));
    EXPECT_THAT(toasts, ElementsAre("Couldn’t open the page. Is there a web browser on this device?"));
}

TEST_F(Journey, TheLanguageChangesAtOnceAndSurvivesARestart)
{
    Launch();
    Tap("SettingBtn");
    Tap("MenuLanguage");
    Tap("German");
    EXPECT_EQ(TextOf("navBarTitleText"), "EINSTELLUNGEN");
    Tap("BackBtn");
    EXPECT_EQ(TextOf("TEXT_MP_CONNECTBlUE"), "FERNSTEUERUNG");
    Restart();
    EXPECT_EQ(TextOf("TEXT_MP_CONNECTBlUE"), "FERNSTEUERUNG");

    // A start picks the Chinese-script font for Simplified Chinese alone; the language buttons by their own rule.
    const auto fontOf = [this](const QString& path) { return Get(path).property("font").value<QFont>().family(); };
    EXPECT_EQ(fontOf("TEXT_MP_CONNECTBlUE"), "Play");
    Tap("SettingBtn");
    Tap("MenuLanguage");
    Tap("German");
    // The language is German before and after this tap, yet the font changes from Play; tapping
    // French brings Play back.
    EXPECT_EQ(fontOf("navBarTitleText"), "Noto Sans CJK JP");
    Tap("French");
    EXPECT_EQ(fontOf("navBarTitleText"), "Play");
    EXPECT_EQ(TextOf("navBarTitleText"), "RÉGLAGES");
}

TEST_F(Journey, WaitingBlocksTheScreenButNotTheWayBack)
{
    Launch();
    ConnectRobot();
    Tap("SettingBtn");
    BLEController::Instance().OnStateChange.Raise(1);
    robot.SetOnGround(false);
    Tap("StateBtn");
    // This tap must go nowhere, since the overlay takes it; DevicePanel therefore stays in view.
    Tap("MenuLanguage");
    Advance(0.1);
    EXPECT_TRUE(IsWaiting() && IsShown("DevicePanel"));
    EXPECT_EQ(TextOf("StateBtn"), "Current state: FLIGHT");
    Tap("BackBtn");
    EXPECT_EQ(TopPanel(), UIPanel::MainPanel);
    // The wait that was running when the screen was left has to end as well.
    Advance(3);
    EXPECT_FALSE(IsWaiting());
}

TEST_F(Journey, AStalledServiceBlocksNothingOnceItsPageIsClosed)
{
    Launch();
    ConnectRobot();
    // From here requests get no reply, so only closing the page can end the wait it started.
    service.SetStalled(true);
    TipManager::Instance().ShowTeachVideoTipPanel("2");
    EXPECT_TRUE(IsWaiting());
    Tap("CloseBtn");
    EXPECT_FALSE(IsWaiting());

    Tap("SettingBtn");
    Tap("MenuFeedback");
    Type("InputQuestion", "Hello");
    Tap("SubmitBtn");
    EXPECT_TRUE(IsWaiting());
    Tap("BackBtn");
    EXPECT_FALSE(IsWaiting());
    service.SetStalled(false);
}

TEST_F(Journey, ConnectingAgainClosesTheValuePickers)
{
    Launch();
    TipManager& tips = TipManager::Instance();
    // Both pickers are open when the connection tip comes up, and confirming it must clear them
    // away.
    tips.OpenGetValuePlane({.range = {0, 9}});
    tips.OpenGetBagValPanel({});
    tips.ShowNeedConnectTip();
    Tap("confirmBtn");
    Advance(0.1);
    EXPECT_FALSE(IsShown("GetValueOnSliderScript") || IsShown("GetBagVal"));
}

} // namespace
} // namespace vorn

/*
 * Drives the remote-control screen against a simulated robot and judges it by the commands that
 * robot logs, their payloads and the seconds between them. The fixture brings the app up with the
 * robot connected and the tutorial done; each test then enters the screen, taps controls by name
 * and reads the log, which is cleared between phases so that each phase is judged alone. Choices
 * that must last are read back from the persistent data after a restart. The gallery tests at the
 * end walk the same screens and the sound pickers once per language.
 */
#include "actions/sounds/PlayAudioPanel.h"
#include "actions/sounds/RobotSounds.h"
#include "app/PersistentManager.h"
#include "app/ui/TipManager.h"
#include "app/ui/UIManager.h"
#include "harness/ScreenGallery.h"
#include "link/RobotText.h"

namespace vorn {
namespace {

using enum CommandType;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;

class RemoteControl : public Journey {
protected:
    RemoteControl()
    {
        Launch();
        ConnectRobot();
        // Must be set before Enter(): with false the screen opens on the tutorial, which the
        // gallery test RemoteControlTutorial relies on.
        PersistentManager::Instance().AppSetting.isCompleteControlTutorial = true;
    }

    void Enter()
    {
        Tap("ToBTControlBtn");
        // A failed ASSERT returns from this helper alone, so the calling test goes on and fails at
        // its own checks.
        ASSERT_TRUE(AdvanceUntil([] { return !IsWaiting(); }));
    }

    void TapAndWait(const QString& path)
    {
        Tap(path);
        Advance(0.6);
    }

    // Compares the time between neighbouring commands, each within 0.06 s. Commands at 0, 0.2, 0.4
    // and 2.4 s give the gaps 0.2, 0.2 and 2. Pointwise also fails when the number of gaps
    // differs, so n expected gaps demand n + 1 commands in the log.
    void ExpectGaps(const std::vector<double>& expected)
    {
        std::vector<double> gaps;
        for (std::size_t i = 1; i < robot.Received().size(); ++i)
            gaps.push_back(robot.Received()[i].time - robot.Received()[i - 1].time);
        EXPECT_THAT(gaps, Pointwise(DoubleNear(0.06), expected));
    }
};

TEST_F(RemoteControl, EntersAndLeavesWithItsSequences)
{
    // Both states are set before entering, because the screen asks for them on the way in; the
    // answers decide that SkyTip shows and PackageBtn does not.
    robot.SetOnGround(false);
    robot.SetAccessoryPack(false);
    Enter();
    EXPECT_THAT(robot.ReceivedTypes(), ElementsAre(CloseMicrophone, GetPackageState, EnterBleControl, GetRobotState));
    ExpectGaps({0.2, 0.2, 2});
    EXPECT_TRUE(IsShown("SkyTip"));
    EXPECT_FALSE(IsShown("PackageBtn"));

    robot.ClearReceived();
    Tap("BackBtn");
    ASSERT_TRUE(AdvanceUntil([] { return TopPanel() == UIPanel::MainPanel; }));
    // ElementsAre matches the whole log in order, so a sixth StopMove or a missing OpenMicrophone
    // fails. Six commands make the five gaps checked next.
    EXPECT_THAT(robot.ReceivedTypes(), ElementsAre(StopMove, StopMove, StopMove, StopMove, StopMove, OpenMicrophone));
    ExpectGaps({0.2, 0.2, 0.2, 0.2, 0.2});
    EXPECT_FALSE(IsWaiting());

    // With no answers coming, the entry must still end its wait by itself, about 8.4 s after the
    // tap.
    robot.Silence();
    const double start = Clock::Now();
    Enter();
    EXPECT_NEAR(Clock::Now() - start, 8.4, 0.2);
}

TEST_F(RemoteControl, PlaysTheGesturesThatWereChosen)
{
    Enter();
    for (const char* name :
         {"LeftHandBtn", "RightHandChooseBtn", "33", "RightHandBtn", "actionScrollRect/1", "RestBtn"})
        TapAndWait(name);
    // Six taps leave four payloads in tap order: 20 from the left hand, the newly picked 33 from
    // the right hand, 1 from the list and 2 from RestBtn. Opening the chooser and picking send no
    // hand action.
    EXPECT_THAT(robot.Payloads(PlayHandAction), ElementsAre(Bytes{20}, Bytes{33}, Bytes{1}, Bytes{2}));

    robot.ClearReceived();
    for (const char* name : {"SkyBtn", "LeftHandChooseBtn", "42", "LeftHandBtn", "cancelBtn"})
        TapAndWait(name);
    EXPECT_THAT(robot.Received(), IsEmpty()) << "a flight move on the ground asks first";
    for (const char* name : {"LeftHandBtn", "confirmBtn", "RestBtn"})
        TapAndWait(name);
    EXPECT_THAT(robot.Payloads(PlayHandAction), ElementsAre(Bytes{42}));
    // In flight RestBtn sends this text command, where on the ground it sent hand action 2.
    EXPECT_THAT(robot.Payloads(FolderActionNameMovesOrActionProgress), ElementsAre(EncodeRobotText("SysAction/Reset")));

    // After the restart the values can only come from what was saved. Ground and flight keep
    // separate choices: 33 was picked on the ground, 42 in flight.
    Restart();
    EXPECT_EQ(PersistentManager::Instance().ControlData.LandRight, 33);
    EXPECT_EQ(PersistentManager::Instance().ControlData.SkyLeft, 42);
}

TEST_F(RemoteControl, WritesTheSettingsOnlyWhenAGestureIsChangedAndNotWhenItIsMade)
{
    const QString file = system->DataDirectory() + "/ControlData.json";
    // The file serves as a detector: once removed, it exists again only if something writes it.
    // The removal also fails if the launch left no such file.
    ASSERT_TRUE(QFile::remove(file));
    Enter();
    // 20 is the gesture the left hand already has, so picking it changes nothing, and neither does
    // switching between flight and ground.
    for (const char* name : {"LeftHandChooseBtn", "20", "SkyBtn", "GroundBtn"})
        TapAndWait(name);
    EXPECT_FALSE(QFile::exists(file));
    for (const char* name : {"LeftHandChooseBtn", "21"})
        TapAndWait(name);
    EXPECT_TRUE(QFile::exists(file));
    Restart();
    EXPECT_EQ(PersistentManager::Instance().ControlData.LandLeft, 21);
}

TEST_F(RemoteControl, SwitchesTheJetPackAndTurnsTheTrailOffAfterLeaving)
{
    Enter();
    for (const char* name : {"PackageBtn", "WingsToggle", "WingsLightToggle", "OrangeBtn", "GasToggle"})
        TapAndWait(name);
    EXPECT_THAT(robot.Payloads(SetWings), ElementsAre(Bytes{250}));
    EXPECT_THAT(robot.Payloads(SetWingsLight), ElementsAre(Bytes{0}));
    EXPECT_THAT(robot.Payloads(SetLight), ElementsAre(Bytes{250, 153, 59}));
    EXPECT_TRUE(IsShown("waterTips"));

    Advance(4);
    TapAndWait("GasToggle");
    TapAndWait("GasToggle");
    Tap("BackBtn");
    Advance(2);
    Enter();
    Advance(10);
    // The toggles give 70, 0 and 70, and the last 0 comes without a tap, after the screen was left
    // and entered again. Exactly four payloads means that coming back neither repeats the
    // switch-off nor drops it. This is an ASSERT because the indexing below needs four entries.
    ASSERT_THAT(robot.Payloads(SetGasLight), ElementsAre(Bytes{70}, Bytes{0}, Bytes{70}, Bytes{0}));
    const auto switches = robot.Received(SetGasLight);
    EXPECT_NEAR(switches[3].time - switches[2].time, 10.5, 0.6);
}

TEST_F(RemoteControl, TheRecorderIsInViewWhateverWasOpenOnTheDisplay)
{
    Enter();
    // Each round leaves something different open before the recorder starts, and ends back on the
    // control screen so that the next opener can be tapped.
    for (const char* opener : {"PackageBtn", "LeftHandChooseBtn"}) {
        TapAndWait(opener);
        Tap("CameraBtn");
        Advance(0.5);
        EXPECT_EQ(TextOf("navBarTitleText"), "RECORD");
        // A tap where the button is drawn, so that whatever lies over it takes the tap instead.
        TapAt(PointOf(Get("m_start_btn")));
        EXPECT_TRUE(IsShown("m_stop_btn")) << "after " << opener;
        Tap("NavBarPanel/BackBtn");
        Advance(0.5);
        EXPECT_TRUE(IsShown("vornImg"));
    }
}

TEST_F(RemoteControl, TheSoundPickerOffersWhatMissionsHaveUnlocked)
{
    EXPECT_EQ(RobotSounds::NormalAudios().size(), 78);
    // Of these names only 12/006 raises the tally to 1: 12/001 adds nothing to it, and the last
    // matches no sound.
    PersistentManager::Instance().GameSaveData.BlockGameSave[0].AudioKeyNames = {"12/006", "12/001", "nonsense"};
    Tap("SettingBtn");
    QStringList chosen;
    TipManager::Instance().ShowAudioTipPlanel([&](const QString& key) { chosen << key; }, "");
    const auto tapIn = [&](const QString& key, const char* name) {
        TapAt(PointOf(*Get("sound " + key).findChild<QQuickItem*>(name)));
    };
    EXPECT_EQ(TextOf("needUnLockParent/tally"), "1 / 60");
    for (const char* key : {"12/000", "12/002", "12/006", "12/007"})
        tapIn(key, "PlayBtn");
    tapIn("12/006", "useBtn");
    // The four PlayBtn taps in turn stop (12/000), play (12/002, free), play (12/006, unlocked by
    // the save) and are refused with the toast (12/007). The useBtn tap adds no command; it only
    // hands the key to the callback.
    EXPECT_THAT(robot.ReceivedTypes(), ElementsAre(StopMove, PlayAudioInFolder, PlayAudioInFolder));
    EXPECT_EQ(robot.Payloads(PlayAudioInFolder).back(), EncodeRobotText("12/006"));
    EXPECT_THAT(toasts, ElementsAre("Complete missions to unlock this sound"));
    Tap("BackBtn");
    EXPECT_EQ(TextOf("navBarTitleText"), "SETTINGS");

    EXPECT_EQ(RobotSounds::BackgroundAudios().size(), 51);
    UIManager::Instance().GetPanel<PlayAudioPanel>()->Init([&](const QString& key) { chosen << key; }, "11/002");
    UIManager::Instance().ShowOverPanel(UIPanel::PlayAudioPanel);
    tapIn("11/003", "useBtn");
    tapIn("", "useBtn");
    // Both pickers append to the same list, so 11/002, which Init was given as the current sound,
    // would show up here if opening reported it.
    EXPECT_THAT(chosen, ElementsAre("12/006", "11/003", "")) << "opening a picker chooses nothing";
}

TEST_F(ScreenGallery, RemoteControl)
{
    Launch();
    ConnectRobot();
    PersistentManager::Instance().AppSetting.isCompleteControlTutorial = true;
    InEveryLanguage([&] {
        Tap("ToBTControlBtn");
        // Longer than the entry sequence, whose gaps add up to 2.4 s.
        Advance(3);
        Inspect("control-ground");
        Tap("LeftHandChooseBtn");
        Inspect("control-gestures");
        Tap("SkyBtn");
        Inspect("control-flight");
        Tap("PackageBtn");
        Tap("GasToggle");
        Advance(0.5);
        Inspect("control-jet-pack");
        // GasToggle is still on; this outlasts the roughly 10.5 s that the jet-pack test measures
        // from on to off.
        Advance(11);
    });
}

TEST_F(ScreenGallery, RemoteControlTutorial)
{
    Launch();
    ConnectRobot();
    InEveryLanguage([&] {
        // Reset in every pass, since finishing the tutorial sets the flag and the next language
        // would then get none.
        PersistentManager::Instance().AppSetting.isCompleteControlTutorial = false;
        Tap("ToBTControlBtn");
        ASSERT_TRUE(AdvanceUntil([] { return !IsWaiting(); }));
        for (int step = 1; step <= 3; ++step) {
            Inspect(QString("control-tutorial-%1").arg(step));
            Tap("TutorialTipPanel/m_btn");
        }
        EXPECT_TRUE(PersistentManager::Instance().AppSetting.isCompleteControlTutorial);
    });
}

TEST_F(ScreenGallery, Sounds)
{
    Launch();
    PersistentManager::Instance().GameSaveData.BlockGameSave[0].AudioKeyNames = {"12/006", "12/007", "12/008"};
    InEveryLanguage([&] {
        TipManager::Instance().ShowAudioTipPlanel([](const QString&) {}, "12/002");
        Inspect("sounds");
        GoHome();
        UIManager::Instance().ShowOverPanel(UIPanel::PlayAudioPanel);
        Inspect("sounds-background");
    });
}

} // namespace
} // namespace vorn

/*
 * Drives the pose editor, where the robot's joints are released, bent by hand and recorded into
 * slots. The fixture offers the usual path: enter the editor, release the joints, record some
 * slots, load a saved program. The tests then compare what the robot received, as command types,
 * payloads and file bytes, with what the editor shows. Several of them disturb this path with a
 * lost link, a late notification or a wait that ends too early. Recording comes after releasing,
 * and the robot has to be connected first.
 */
#include "app/FileDicConfig.h"
#include "app/PersistentManager.h"
#include "app/ui/UIManager.h"
#include "harness/ScreenGallery.h"
#include "link/BLEController.h"
#include "manual/editor/ManualPanel.h"
#include "manual/model/Vorn_MoveModel_Script.h"
#include "manual/views/MainPanelBgController.h"
#include "records/FileHelper.h"

namespace vorn {
namespace {

using enum CommandType;
using testing::ElementsAre;
using testing::IsEmpty;

// Asks the manager on each call, since a restart replaces the panel and a reference kept across it
// would dangle.
ManualPanel& Editor()
{
    return *UIManager::Instance().GetPanel<ManualPanel>();
}

class PoseEditor : public ScreenGallery {
protected:
    PoseEditor()
    {
        Launch();
        ConnectRobot();
    }

    void Enter()
    {
        Tap("ToProgramBtn");
        Tap("CustomizeBtn");
        // Entering exchanges commands with the robot, and the buttons are usable once that wait is
        // over.
        ASSERT_TRUE(AdvanceUntil([] { return !IsWaiting(); }));
    }

    // The first button opens the lock panel and the second, which has the same name, closes it.
    // The pause lets the panel appear, and the path picks the right one of the two.
    void ReleaseJoints()
    {
        Tap("StartBtn");
        Advance(0.6);
        Tap("JointLockPanel/StartBtn");
    }

    // Slots count from 1 here but from 0 in the editor's list, and the name pattern suits numbers
    // up to 9. The slot counts as recorded once its thumbnail has been drawn.
    void Record(int slot, int joint, int angle)
    {
        ASSERT_TRUE(robot.SetJoint(joint, angle));
        Tap("SyncBtn");
        Advance(0.1);
        Tap(QString("slot 0%1").arg(slot));
        ASSERT_TRUE(RunUntil([&] { return !Editor().Slots()[slot - 1]->Thumbnail().isNull(); }));
    }

    // Needs at least one saved program in the list.
    void Load()
    {
        Tap("LoadBtn");
        Tap("ProgrameActionPanel/EditBtn");
        ASSERT_TRUE(RunUntil([] { return !IsWaiting(); }));
    }
};

// Starts from an empty pose at speed 30 without a sound, then writes the given bytes over it. That
// order lets a caller replace the two 252 bytes with a sound.
Bytes Expected(std::initializer_list<std::pair<int, int>> bytes)
{
    Bytes record(59);
    record[55] = 30;
    record[57] = record[58] = 252;
    for (const auto& [offset, value] : bytes)
        record[offset] = static_cast<std::uint8_t>(value);
    return record;
}

TEST_F(PoseEditor, RecordsPlaysSavesAndLoadsAProgram)
{
    Enter();
    EXPECT_THAT(robot.ReceivedTypes(), ElementsAre(CloseMicrophone, InEditor));
    EXPECT_TRUE(IsShown("ManualGuidePanel"));
    ReleaseJoints();
    EXPECT_THAT(robot.Payloads(JointLockControl), ElementsAre(Bytes(23, 0)));
    Record(1, 16, 150);
    Record(2, 12, -90);
    // Slot 3 stays empty, and the file below has three records, so gaps are left out.
    Record(4, 21, 20);
    EXPECT_EQ(Editor().Slots()[0]->Thumbnail().size(), QSize(128, 128));
    EXPECT_NE(Editor().Slots()[0]->Thumbnail(), Editor().Slots()[1]->Thumbnail());

    Tap("AudioBtn");
    TapAt(PointOf(*Get("sound 12/003").findChild<QQuickItem*>("useBtn")));
    Tap("NavBarPanel/BackBtn");
    Tap("PlayBtn");
    ASSERT_TRUE(AdvanceUntil([&] { return robot.IsPlaying(); }));
    // The chosen sound 12/003 goes into bytes 57 and 58 of the first record only. From the second
    // record on, joint 12 stands at -90: magnitude 90 at byte 19, and its sign as 0x80 >> (12 - 8)
    // = 0x08 in byte 2. Joint 16 keeps its 150 because the robot was not moved back between
    // recordings.
    Bytes expected = Expected({{7 + 16, 150}, {57, 12}, {58, 3}});
    for (const Bytes& next : {Expected({{2, 0x08}, {7 + 12, 90}, {7 + 16, 150}}),
                              Expected({{2, 0x08}, {7 + 12, 90}, {7 + 16, 150}, {7 + 21, 20}})})
        expected.insert(expected.end(), next.begin(), next.end());
    EXPECT_EQ(robot.File("CacheAction/ManualEditorTemp.sh"), expected);
    ASSERT_TRUE(AdvanceUntil([&] { return IsShown("StartBtn"); }));

    Tap("SaveBtn");
    Type("InputName", "Hooray");
    Tap("OkBtn");
    Tap("OkBtn");
    const QByteArray saved = Editor().ProgramText();
    Restart();
    ConnectRobot();
    Enter();
    EXPECT_FALSE(IsShown("ManualGuidePanel"));
    Load();
    EXPECT_EQ(Editor().ProgramText(), saved);
    EXPECT_EQ(Editor().Slots().size(), 15);

    Tap("LoadBtn");
    Tap("RenameBtn");
    Type("InputName", "Hooray2");
    Tap("OkBtn");
    EXPECT_TRUE(FileDicConfig::Instance().GetManualFileNameKey("Hooray2"));
    Tap("UpFileBtn");
    Tap("confirmBtn");
    Advance(1);
    const auto uploads = service.Requests("/common/resource/app/upload/file/log");
    ASSERT_EQ(uploads.size(), 1U);
    // The uploaded file must be the same bytes that the robot played, even though the program has
    // since been saved, loaded and renamed.
    EXPECT_EQ(ToBytes(uploads[0].Part("file")->content), expected);
    Tap("DeleteBtn");
    Tap("confirmBtn");
    EXPECT_THAT(FileDicConfig::Instance().GetManualFileDic(), IsEmpty());

    Tap("NavBarPanel/BackBtn");
    // Clearing here leaves just the commands sent on leaving: the joints are locked first, then
    // the microphone is opened again.
    robot.ClearReceived();
    Tap("NavBarPanel/BackBtn");
    Advance(1.3);
    EXPECT_THAT(robot.ReceivedTypes(), ElementsAre(LockAllJoint, OpenMicrophone));
    EXPECT_EQ(TopPanel(), UIPanel::CustomProgramPanel);
}

TEST_F(PoseEditor, KeepsTheWorkWhenALoadOrAPlayFails)
{
    FileDicConfig& store = FileDicConfig::Instance();
    // The stored text breaks off inside an array, so loading it must fail without touching the
    // slots already recorded.
    ASSERT_TRUE(
        store.AddManualFile(R"({"BgAudioKey":"","ManualSaveInfo":[{"JointData":[1,)", "Torn", ActionType::Land));
    Enter();
    ReleaseJoints();
    Record(1, 16, 40);
    const QByteArray work = Editor().ProgramText();
    Load();
    EXPECT_EQ(Editor().ProgramText(), work);

    // The link breaks at the command that carries the file, before any play command. The user
    // should be asked to connect and not also be told that sending failed.
    robot.DropLinkOn(WriteDataToNewFileAndWriteSuccess);
    Tap("PlayBtn");
    Advance(2);
    EXPECT_FALSE(Editor().IsRunning() || IsWaiting());
    EXPECT_THAT(robot.Received(FolderActionNameMovesOrActionProgress), IsEmpty());
    EXPECT_TRUE(toasts.contains(qtTrId("TEXT_ProgramDamaged")) && IsAskingToConnect());
    EXPECT_FALSE(toasts.contains(qtTrId("TEXT_SendFailed")));
    EXPECT_EQ(Editor().ProgramText(), work);
}

TEST_F(PoseEditor, APlayOutlastsTheEndOfAnEarlierPlay)
{
    Enter();
    ReleaseJoints();
    Record(1, 16, 40);
    Tap("PlayBtn");
    // This is the end report of an earlier play, arriving before the new file is uploaded. If it
    // were taken for the new play's end, the editor would stop too soon.
    robot.Notify({FolderActionNameMovesOrActionProgress, {100}});
    Advance(0.1);
    EXPECT_TRUE(Editor().IsRunning()) << "before the upload";
    ASSERT_TRUE(AdvanceUntil([&] { return IsShown("StartBtn"); }));
    const auto plays = robot.Received(FolderActionNameMovesOrActionProgress);
    const auto stops = robot.Received(StopMove);
    ASSERT_THAT(plays, testing::SizeIs(1));
    ASSERT_THAT(stops, testing::SizeIs(1));
    // The single stop comes after the single play command, so the early report did not trigger
    // one.
    EXPECT_GT(stops[0].time, plays[0].time);
}

TEST_F(PoseEditor, TheLockScreenStaysShutWhileAPlayRuns)
{
    Enter();
    ReleaseJoints();
    Record(1, 16, 40);
    Record(2, 16, 90);
    Record(3, 16, 0);
    Tap("PlayBtn");
    ASSERT_TRUE(AdvanceUntil([&] { return robot.IsPlaying(); }));
    // Opening the lock screen would release the joints in the middle of a move. The one release on
    // record is the one from ReleaseJoints.
    Tap("JointsBtn");
    Advance(1);
    EXPECT_EQ(TopPanel(), UIPanel::ManualPanel);
    EXPECT_THAT(robot.Payloads(JointLockControl), ElementsAre(Bytes(23, 0))) << "only the start's";
    EXPECT_TRUE(robot.IsPlaying());
}

TEST_F(PoseEditor, AnotherClassUnderTheLockScreensIdentifierIsNotShown)
{
    // The fixture has already launched the app, so it has to quit before the extra registration
    // can take effect at the next launch.
    Quit();
    registerMore = [] {
        UIManager::Instance().Register(UIPanel::JointLockPanel, [](QObject* parent) { return new BasePanel(parent); });
    };
    Launch();
    ConnectRobot();
    Enter();
    Tap("StartBtn");
    Advance(1);
    // A panel of the wrong class is not shown, and the editor must stay usable instead of waiting
    // for it.
    EXPECT_EQ(UIManager::Instance().GetTopPanel(), &Editor());
    EXPECT_TRUE(Editor().Interactable());
}

TEST_F(PoseEditor, SlotsAreSelectedEmptiedAndAddedInFifteens)
{
    Enter();
    ReleaseJoints();
    Record(1, 16, 40);
    Record(2, 16, 90);
    Tap("slot 01");
    EXPECT_EQ(Vorn_MoveModel_Script::Instance().Rig()->Pose()[16], 40);
    // Tapping a filled slot selects it and shows its pose; tapping the selected slot again empties
    // it. Going to slot 2 in between turns the next tap on slot 1 back into a mere selection.
    Tap("slot 02");
    Tap("slot 01");
    EXPECT_TRUE(Editor().Slots()[0]->IsHaveData()) << "the selection had moved on";
    Tap("slot 01");
    EXPECT_FALSE(Editor().Slots()[0]->IsHaveData());

    for (PoseScreen::Slot* slot : Editor().Slots()) {
        // Checked before each click, so it is filling the very last empty slot that adds the next
        // fifteen. Filled slots are skipped, as a click on them would select or empty them.
        EXPECT_EQ(Editor().Slots().size(), 15);
        if (!slot->IsHaveData())
            slot->MClick();
    }
    EXPECT_EQ(Editor().Slots().size(), 30);
}

TEST_F(PoseEditor, EveryLockChangeReachesTheRobotEvenJustBeforeClosing)
{
    Enter();
    Tap("StartBtn");
    Advance(1);
    Tap("JointToggle_07");
    Advance(0.4);
    // A change is held back for a moment, so nothing has been sent after 0.4 seconds.
    EXPECT_THAT(robot.Payloads(OneJointLockControl), IsEmpty());
    Advance(0.2);
    Tap("JointToggle_22");
    // Closing comes right after the second toggle, while that change is still held back. It must
    // be sent all the same, and after the first one.
    Tap("JointLockPanel/StartBtn");
    Advance(1);
    EXPECT_THAT(robot.Payloads(OneJointLockControl), ElementsAre(Bytes{7, 1}, Bytes{22, 1}));
    EXPECT_FALSE(robot.IsReleased(22));
}

TEST_F(PoseEditor, TheRobotTurnsADegreeForEachPixelThatThePointerTravels)
{
    // Without this the first-time guide would cover the robot and take the drag.
    PersistentManager::Instance().AppSetting.isFirstManual = false;
    Enter();
    const Vorn_MoveModel_Script& model = Vorn_MoveModel_Script::Instance();
    const QPoint middle = PointOf(Get("RobotTexture"));
    Drag(middle, middle + QPoint(100, 30));
    EXPECT_DOUBLE_EQ(model.Yaw(), 100) << "the canvas is drawn at four fifths of its size";
    // Turns add up: 100 and then 40 back leaves 60. The vertical part of the first drag had no
    // effect on the yaw.
    Drag(middle, middle - QPoint(40, 0));
    EXPECT_DOUBLE_EQ(model.Yaw(), 60);
}

TEST_F(PoseEditor, TheHomeRobotTurnsWithinItsLimitsAndTakesOffWhenConnected)
{
    auto& home = static_cast<MainPanelBgController&>(*UIManager::Instance().HomeRobot());
    const QPoint middle = PointOf(Get("MainPanelBgController"));
    Drag(middle, middle + QPoint(80, 0));
    EXPECT_NEAR(home.Turn().x(), 40, 0.5);
    home.OnBeginDrag();
    // The robot already stands at its limit of 40. Another 50 pixels stretch it by about 2
    // degrees, and it springs back although the drag has not been ended.
    home.OnDrag(50, 50);
    EXPECT_NEAR(home.Turn().x(), 42, 0.5);
    Advance(0.35);
    EXPECT_NEAR(home.Turn().x(), 40, 0.5);

    const auto* animator = home.findChild<MainModeAniController*>();
    EXPECT_EQ(animator->Flight(), 1);
    BLEController::Instance().DisConnect();
    Advance(1.5);
    EXPECT_EQ(animator->Flight(), 0);
}

// Leaving takes a while, and a cover blocks the editor until the robot has been handed back.
// Another wait that ends meanwhile must not lift this cover.
TEST_F(PoseEditor, IsLeftWhenAnotherWaitEndsWhileItHandsTheRobotBack)
{
    // Each way ends a wait in the middle of the hand-back, after which a tap on Load came through the cover.
    const std::pair<const char*, std::function<void()>> ways[]{
        {"the top bar's state request",
         [&] {
             // The bar shows the robot's state once the robot has told it.
             BLEController::Instance().OnStateChange.Raise(1);
             Tap("NavBarPanel/StateBtn");
             Advance(2.5);
             Tap("NavBarPanel/BackBtn");
             Tap("cancelBtn");
             Advance(0.6);
         }},
        {"the end of a play",
         [&] {
             Tap("PlayBtn");
             ASSERT_TRUE(AdvanceUntil([&] { return robot.IsPlaying(); }));
             Tap("NavBarPanel/BackBtn");
             Tap("cancelBtn");
             ASSERT_TRUE(AdvanceUntil([&] { return !robot.IsPlaying(); }));
         }},
    };
    for (const auto& [way, endAWait] : ways) {
        SCOPED_TRACE(way);
        // Both ways start from home with a fresh recording, so the second one does not depend on
        // how the first ended.
        GoHome();
        Enter();
        ReleaseJoints();
        Record(1, 16, 40);
        endAWait();
        ASSERT_EQ(TopPanel(), UIPanel::ManualPanel) << "it hands the robot back first";
        EXPECT_TRUE(IsWaiting());
        Advance(0.1);
        // The cover has to swallow this tap. If it came through, the list of programs would open
        // and the editor would not be left as expected.
        Tap("LoadBtn");
        Advance(1.5);
        EXPECT_EQ(TopPanel(), UIPanel::CustomProgramPanel);
        EXPECT_FALSE(IsWaiting());
    }
}

TEST_F(PoseEditor, ScreenGallery)
{
    InEveryLanguage([&] {
        // Set again for each language, because the guide is shown on the first visit only.
        PersistentManager::Instance().AppSetting.isFirstManual = true;
        Enter();
        Inspect("pose-guide");
        Tap("StartBtn");
        Advance(0.6);
        Tap("JointToggle_02");
        Tap("JointToggle_08");
        Inspect("pose-locks");
        Tap("JointLockPanel/StartBtn");
        Record(1, 16, 150);
        Record(2, 13, -60);
        Tap("slot 02");
        Inspect("pose-editor");
    });
}

} // namespace
} // namespace vorn

/*
 * Checks the block game's rules without a window: blocks are dropped and buttons pressed through
 * the objects themselves, against a simulated robot and service. A test opens a mission,
 * BuildNextStep adds the blocks that are wanted next, and PlayBlocks runs them; a right run
 * settles them and makes way for the next step until the mission can be completed. Outcomes are
 * read from the blocks' looks, the robot's log with its times and files, and the stored grades.
 * Block ids are places in the workspace's list, with the start block at 0.
 */
#include "actions/sounds/AudioTipPanel.h"
#include "app/FileDicConfig.h"
#include "app/ui/TipManager.h"
#include "app/ui/UIManager.h"
#include "blocks/WorkspaceFixture.h"
#include "blocks/editor/BlockPanel.h"
#include "blocks/editor/GetValueOnSliderScript.h"
#include "blocks/workspace/ProgramLoader.h"
#include "harness/BlockMissions.h"
#include "link/ActionData.h"
#include "link/ActionUploader.h"
#include "manual/missions/MissionCatalogue.h"
#include "manual/missions/MissionProgress.h"
#include "manual/missions/PassedMissonTipPanel.h"
#include "manual/programs/RenamePanel.h"
#include "records/JsonHelper.h"

namespace vorn {
namespace {

using enum CommandType;
using testing::ElementsAre;

constexpr CommandType Create = CreatNewRobotActionFileAndDone;
constexpr CommandType Play = FolderActionNameMovesOrActionProgress;

struct BlockGameTest : testing::Test, AppRig {
    BlockGameTest()
    {
        Launch(Window::None);
        ConnectRobot();
        UIManager::Instance().SetToPanel(UIPanel::BlockGamePanel);
        UIManager::Instance().ShowPanel(UIPanel::ChooseMissionPanel);
    }

    static const MissionModel& Mission(int index) { return MissionCatalogue::Missions(ProgramKind::Block)[index]; }
    static VisualEditorCanvasControl& Canvas() { return BlockGame().Canvas(); }
    static VisualViewBase& Block(int id) { return *Canvas().GetWorkspace().AllBlockUI().at(id); }

    void Build(int index)
    {
        OpenBlockMission(*this, Mission(index));
        BuildNextStep(*this, Mission(index));
        robot.ClearReceived();
    }

    void WinAll()
    {
        for (int index = 0; index < MissionCatalogue::MissionCount; ++index) {
            // A locked mission has no grade to find, so this shows that the win before unlocked
            // it.
            ASSERT_TRUE(MissionProgress::FindGrade(ProgramKind::Block, index)) << index << " is locked";
            OpenBlockMission(*this, Mission(index));
            // An ASSERT inside the helper would end only the helper; this passes its failure on
            // and stops the loop.
            ASSERT_NO_FATAL_FAILURE(WinBlockMission(*this, index));
            TipManager::Instance().findChild<PassedMissonTipPanel*>()->Close();
            Advance(0.1);
        }
        // The unlocked sounds are counted after a restart, so they must have been stored and not
        // just held in memory.
        Restart();
        EXPECT_EQ(static_cast<AudioTipPanel*>(TipManager::Instance().ShowAudioTipPlanel({}, {}))->UnlockedCount(), 30);
    }
};

TEST_F(BlockGameTest, TheAnglePickerKeepsToTheGamesOwnJointLimits)
{
    using enum RobotJointType;
    // In the game the shoulders lose ten at both ends, -170 to 40 becoming -160 to 30, and the
    // forearms ten at the far end only. The last two rows are alike in both, which shows that the
    // narrowing isn't general.
    const struct {
        RobotJointType joint;
        const char* name;
        ValueRange inEditor;
        ValueRange inGame;
    } rows[] = {
        {Joint12, "Left shoulder", {-170, 40}, {-160, 30}},  {Joint15, "Left forearm", {0, 85}, {0, 75}},
        {Joint16, "Right shoulder", {-40, 170}, {-30, 160}}, {Joint19, "Right forearm", {-85, 0}, {-75, 0}},
        {Joint13, "Left arm", {-70, 15}, {-70, 15}},         {Joint22, "Head", {-10, 10}, {-10, 10}},
    };
    const auto picked = [&](BlockScreen& screen, RobotJointType joint) {
        const SaveVisualEditorDatas program{
            .startBmSaveData = {{{.Id = 0}, {1}}},
            .ActionBmSaveData = {{{.Id = 1, .ParentBlockId = 0}, "40", "5", {2}}},
            .ActionChildBmSaveData = {{{.Id = 2, .ParentBlockId = 1}, joint, "0"}},
        };
        EXPECT_TRUE(LoadProgram(screen.GetWorkspace(), JsonHelper::ToJson(program)));
        screen.Canvas().ValueButtonPressed.Raise(*screen.GetWorkspace().AllBlockUI().at(2),
                                                 VisualViewBase::Value::Angle);
        GetValueOnSliderScript* picker = nullptr;
        // Pickers closed earlier can still hang in the object tree, so destroyed ones are passed
        // over and the last live one is kept.
        for (auto* opened : TipManager::Instance().findChildren<GetValueOnSliderScript*>())
            picker = opened->IsDestroyed() ? picker : opened;
        if (!picker)
            return std::pair{ValueRange{}, QString()};
        const std::pair shown{ValueRange{picker->Minimum(), picker->Maximum()}, picker->Title()};
        picker->BtnClick("CancelButton");
        return shown;
    };

    OpenBlockMission(*this, Mission(0));
    for (const auto& row : rows)
        EXPECT_EQ(picked(BlockGame(), row.joint), std::pair(row.inGame, QString(row.name))) << row.name;
    UIManager::Instance().ClosePanel();
    UIManager::Instance().ShowPanel(UIPanel::BlockPanel);
    ASSERT_TRUE(AdvanceUntil([] { return !IsWaiting(); }));
    for (const auto& row : rows)
        EXPECT_EQ(picked(*UIManager::Instance().GetPanel<BlockPanel>(), row.joint),
                  std::pair(row.inEditor, QString(row.name)))
            << row.name;
}

TEST_F(BlockGameTest, AllMissionsAreWonAndTheirSoundsStayUnlocked)
{
    WinAll();
}

TEST_F(BlockGameTest, AllMissionsAreWonWithTheServiceDown)
{
    service.SetDown(true);
    WinAll();
}

TEST_F(BlockGameTest, PlaysTheUsersBlocksUntilTheAnswerIsWhole)
{
    const auto secondsToUpload = [&] {
        const double pressed = Clock::Now();
        PlayBlocks(*this);
        return robot.Received(Create).back().time - pressed;
    };
    VisualActionData left{.Speed = 60, .Delay = 10};
    VisualActionData right{.Speed = 20};
    left.JointsData[21] = 40;
    right.JointsData[21] = -40;

    Build(1);
    EXPECT_NEAR(secondsToUpload(), 3, 0.15);
    // The unfinished answer is sent with a default pose after it; the whole answer further down
    // has just the two poses.
    EXPECT_EQ(robot.File(RunningActionTempPath), ActionData::FromPoses(std::array{left, VisualActionData()}));
    EXPECT_EQ(Block(2).m_touchable, VisualViewBase::Touchable::Nothing);

    BuildNextStep(*this, Mission(1));
    // The ids run start 0, action 1, joint 2, action 3, joint 4. One degree off the wanted -40 is
    // already wrong, and the joint itself is marked.
    static_cast<ActionBlockChildUI&>(Block(4)).SetAngle(-39);
    PlayBlocks(*this);
    EXPECT_EQ(Block(4).GetLook(), VisualViewBase::Look::Error);

    static_cast<ActionBlockChildUI&>(Block(4)).SetAngle(-40);
    EXPECT_NEAR(secondsToUpload(), 6, 0.15);
    EXPECT_EQ(robot.File(RunningActionTempPath), ActionData::FromPoses(std::array{left, right}, {12, 118}));
    // One tip sound for each verdict, in order: 1 for the right first step, 0 for the wrong angle,
    // 3 for the whole answer.
    EXPECT_THAT(robot.Payloads(PlayTipSound), ElementsAre(Bytes{1}, Bytes{0}, Bytes{3}));
}

TEST_F(BlockGameTest, TakesAwayWhatIsDroppedOutOfOrder)
{
    Build(4);
    PlayBlocks(*this);
    EXPECT_FALSE(DropBlock(*this, Canvas().CreatActionUI, Below(Block(1), 30))) << "not on offer";
    EXPECT_FALSE(DropBlock(*this, Canvas().CreatLoopUI, {900, 0})) << "loose";
    EXPECT_FALSE(DropBlock(*this, Canvas().CreatLoopUI, Below(Block(0), 30))) << "not last";
    BuildNextStep(*this, Mission(4));
    PlayBlocks(*this);
    // The loop is block 4, after the start, the action and its two joints: the three blocks
    // refused above have kept no place in the list.
    EXPECT_FALSE(DropBlock(*this, Canvas().CreatActionUI, Below(Block(4), 160))) << "behind its loop";
    BuildNextStep(*this, Mission(4));
    EXPECT_EQ(Outline(Block(0)), "S(A(j16 j17) L(A(j17)))");
}

TEST_F(BlockGameTest, AJointDroppedIntoASettledActionCostsNothing)
{
    Build(2);
    PlayBlocks(*this);
    TempBlockUI* elbow = Canvas().JointBlockTempList[15];
    ASSERT_TRUE(elbow->CreatEnabled());
    // The template is on offer, but the drop lands in an action that the play before has settled.
    // The joint is taken away, and the next step still goes through.
    EXPECT_FALSE(DropBlock(*this, elbow, Below(Block(1), 90)));
    BuildNextStep(*this, Mission(2));
    PlayBlocks(*this);
    EXPECT_TRUE(BlockGame().CanComplete());
}

TEST_F(BlockGameTest, ALooseBlockStopsTheRun)
{
    Build(0);
    // Takes the joint out of its action but leaves it in the workspace, so it can still be looked
    // up and marked.
    Canvas().GetWorkspace().RemoveChild(Block(2));
    PlayBlocks(*this);
    Advance(10);
    EXPECT_EQ(Block(2).GetLook(), VisualViewBase::Look::Error);
    EXPECT_THAT(robot.Payloads(PlayTipSound), ElementsAre(Bytes{0}));
    EXPECT_TRUE(robot.Received(Create).empty());
    EXPECT_FALSE(IsWaiting());
}

TEST_F(BlockGameTest, ASilentPlayEndsAtItsDeadline)
{
    Build(0);
    // With no progress coming back, the run ends by the time worked out from the poses, and it
    // counts as won all the same.
    robot.Silence(Play);
    PlayBlocks(*this);
    EXPECT_NEAR(Clock::Now() - robot.Received(Play).back().time, 5.6, 0.1);
    EXPECT_TRUE(BlockGame().CanComplete());
    EXPECT_FALSE(IsWaiting());
    const std::array slowest{VisualActionData{.Speed = 100, .Delay = 100}, VisualActionData()};
    EXPECT_NEAR(BlockGamePanel::ActionRunningTime(slowest), 21.1, 1e-9);
}

TEST_F(BlockGameTest, TheEndOfAnEarlierPlayLeavesTheNextRunAlone)
{
    Build(0);
    BlockGame().BtnClick("PlayBtn");
    Advance(1);
    // The first upload starts about 3 s into a run, so a report of 100 after 1 s can only belong
    // to an earlier play and mustn't end this one.
    robot.Notify({Play, {100}});
    Advance(1);
    EXPECT_TRUE(BlockGame().IsRunning() && IsWaiting()) << "while the robot says its verdict";
    ASSERT_TRUE(AdvanceUntil([] { return !BlockGame().IsRunning(); }));
    EXPECT_THAT(robot.ReceivedTypes(), testing::IsSupersetOf({Play, StopMove}));
    // IsSupersetOf ignores the order, so that the stop comes after the play is checked here.
    EXPECT_LT(robot.Received(Play).back().time, robot.Received(StopMove).back().time);
}

TEST_F(BlockGameTest, ALinkLostInTheUploadFailsTheRun)
{
    Build(0);
    robot.DropLinkOn(WriteDataToNewFileAndWriteSuccess);
    PlayBlocks(*this);
    Advance(30);
    EXPECT_TRUE(IsAskingToConnect());
    EXPECT_FALSE(toasts.contains(qtTrId("TEXT_SendFailed")));
    EXPECT_FALSE(BlockGame().CanComplete() || IsWaiting());
    // Pressing complete after a failed run must not store a win.
    BlockGame().BtnClick("CompleteBtn");
    EXPECT_FALSE(MissionProgress::FindGrade(ProgramKind::Block, 0)->IsDone);
}

TEST_F(BlockGameTest, TheTimeRunsFromThisVisitsStartToTheWinningPlay)
{
    Build(0);
    PlayBlocks(*this);
    UIManager::Instance().ClosePanel();
    // Neither the first visit's win nor these 20 s away may count in the second visit.
    Advance(20);

    const double opened = Clock::Now();
    Build(0);
    EXPECT_FALSE(BlockGame().CanComplete());
    // Taken before the first winning play: playing again afterwards doesn't lengthen the time. The
    // grade is in milliseconds.
    const double used = Clock::Now() - opened;
    PlayBlocks(*this);
    PlayBlocks(*this);
    BlockGame().BtnClick("CompleteBtn");
    EXPECT_NEAR(MissionProgress::FindGrade(ProgramKind::Block, 0)->DoneUseTime, used * 1000, 1);
}

TEST_F(BlockGameTest, TheWorkspaceCanBeSavedAsAProgram)
{
    Build(0);
    BlockGame().BtnClick("AudioBtn");
    EXPECT_EQ(TopPanel(), UIPanel::PlayAudioPanel);
    UIManager::Instance().CloseAndResumePanel();
    BlockGame().BtnClick("SaveBtn");
    UIManager::Instance().GetPanel<RenamePanel>()->Edit("Point");
    UIManager::Instance().GetPanel<RenamePanel>()->HeadBtnClick("OkBtn");
    EXPECT_TRUE(FileDicConfig::Instance().GetBlockFileNameKey("Point"));
    EXPECT_EQ(TopPanel(), UIPanel::BlockGamePanel);
    // Neither the sound panel nor the saving has changed the blocks.
    EXPECT_EQ(Outline(Block(0)), "S(A(j16))");
}

} // namespace
} // namespace vorn

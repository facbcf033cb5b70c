/*
 * Drives the block editor's panel against the rig's simulated robot. The fixture launches without
 * a window, connects and enters the panel; a test then loads a program, presses buttons by name
 * and lets time pass. The outcome is read from the commands the robot received, the toasts, the
 * waiting overlay and the panel's running state.
 */
#include "blocks/editor/BlockPanel.h"

#include "app/ui/TipManager.h"
#include "app/ui/UIManager.h"
#include "blocks/WorkspaceFixture.h"
#include "blocks/workspace/ProgramLoader.h"
#include "harness/AppRig.h"
#include "i18n/LanguageDataManager.h"
#include "link/ActionUploader.h"
#include "records/FileHelper.h"
#include "records/JsonHelper.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace vorn {
namespace {

using enum CommandType;
using testing::ElementsAre;

// A run sends these three in this order, with as many writes as the file needs.
constexpr CommandType Create = CreatNewRobotActionFileAndDone;
constexpr CommandType Write = WriteDataToNewFileAndWriteSuccess;
// The robot reports the progress of a play under this same type, so a test can imitate such a
// report with Notify.
constexpr CommandType Play = FolderActionNameMovesOrActionProgress;

struct BlockPanelTest : testing::Test, AppRig {
    BlockPanelTest()
    {
        // The robot has to be connected before entering, because the panel waits for its answer to
        // the editor mode.
        Launch(Window::None);
        ConnectRobot();
        Enter();
    }

    static BlockPanel& Panel() { return *UIManager::Instance().GetPanel<BlockPanel>(); }

    void Enter()
    {
        // The overlay stays up until the robot answers, and one request must be enough. The
        // records are cleared at the end so that a test sees only its own commands and toasts.
        UIManager::Instance().ShowPanel(UIPanel::BlockPanel);
        EXPECT_TRUE(IsWaiting());
        EXPECT_TRUE(AdvanceUntil([] { return !IsWaiting(); }));
        EXPECT_THAT(robot.Payloads(InEditor), testing::SizeIs(1));
        robot.ClearReceived();
        toasts.clear();
    }

    /// A loop around an action that holds the right calf.
    static void Build(const QString& times = "1", const QString& angle = "-20")
    {
        // Ids run from the start 0 through loop 1 and action 2 to joint 3. Every link is written
        // twice, as the child's ParentBlockId and in the parent's childIds, and the loader refuses
        // a program where the two disagree.
        const SaveVisualEditorDatas program{
            .startBmSaveData = {{{.Id = 0}, {1}}},
            .ActionBmSaveData = {{{.Id = 2, .ParentBlockId = 1}, "40", "5", {3}}},
            .ActionChildBmSaveData = {{{.Id = 3, .ParentBlockId = 2}, RobotJointType::Joint09, angle}},
            .LoopBmSaveData = {{{.Id = 1, .ParentBlockId = 0}, times, {2}}},
        };
        ASSERT_TRUE(LoadProgram(Panel().GetWorkspace(), JsonHelper::ToJson(program)));
    }

    void ExpectEndedWith(const char* key)
    {
        // Waits long enough for late or repeated reports to show up, since the message must appear
        // exactly once. The exchange empties the list, so the next call judges only newer toasts.
        Advance(30);
        EXPECT_THAT(std::exchange(toasts, {}), testing::Contains(LanguageDataManager::GetUIValue(key)).Times(1));
        EXPECT_FALSE(IsWaiting());
        EXPECT_FALSE(Panel().IsRunning());
    }

    /// The dialog that asks to connect again already says what happened.
    void ExpectEndedWithTheConnectDialogAlone()
    {
        Advance(30);
        EXPECT_THAT(std::exchange(toasts, {}),
                    testing::Not(testing::Contains(LanguageDataManager::GetUIValue("TEXT_SendFailed"))));
        EXPECT_TRUE(IsAskingToConnect());
        EXPECT_FALSE(IsWaiting());
        EXPECT_FALSE(Panel().IsRunning());
    }
};

// The whole path of a run: create the file, write it in two parts, play it, and stop once the play
// is over.
TEST_F(BlockPanelTest, ARunUploadsPlaysWithTheSoundAndStopsAtTheEnd)
{
    Build();
    Panel().BGMResult("12/020");
    Panel().BtnClick("PlayBtn");
    EXPECT_TRUE(IsWaiting());
    ASSERT_TRUE(AdvanceUntil([&] { return robot.IsPlaying(); }));
    EXPECT_FALSE(IsWaiting());
    ASSERT_TRUE(AdvanceUntil([] { return !Panel().IsRunning(); }));
    Advance(1);

    EXPECT_THAT(robot.ReceivedTypes(), ElementsAre(Create, Write, Write, Play, StopMove));
    const Bytes file = *robot.File(RunningActionTempPath);
    ASSERT_EQ(file.size(), 118);
    // Speed 40 and delay 5 come from the action, 12 and 20 from the two halves of the sound key
    // "12/020".
    EXPECT_THAT(ByteSpan(file).subspan(55, 4), ElementsAre(40, 5, 12, 20));
    EXPECT_THAT(ByteSpan(file).last(4), ElementsAre(30, 0, 252, 252));
}

// Goes through an empty workspace, an angle that is not a number, and too many rounds. Each Build
// replaces the program before it, so only one thing is wrong at a time.
TEST_F(BlockPanelTest, WhatCannotBePlayedIsReportedAndSendsNothing)
{
    Panel().BtnClick("PlayBtn");
    ExpectEndedWith("TEXT_Program_NoContent");
    Panel().BtnClick("SaveBtn");
    ExpectEndedWith("TEXT_BP_NoContent");
    Build("2", "far");
    Panel().BtnClick("PlayBtn");
    ExpectEndedWith("TEXT_ProgramDamaged");
    Build("100000");
    Panel().BtnClick("PlayBtn");
    ExpectEndedWith("TEXT_ProgramTooLong");
    // Checked once for all the cases above: not even the file was created on the robot.
    EXPECT_THAT(robot.Payloads(Create), testing::IsEmpty());
}

TEST_F(BlockPanelTest, ALinkLostInTheUploadPlaysNothing)
{
    Build();
    // The link goes while the file is being written, so the run must end without the play command.
    robot.DropLinkOn(Write, 2);
    Panel().BtnClick("PlayBtn");
    ExpectEndedWithTheConnectDialogAlone();
    EXPECT_THAT(robot.Payloads(Play), testing::IsEmpty());
}

TEST_F(BlockPanelTest, ALinkLostInThePlayEndsTheRun)
{
    // Twenty rounds keep the robot playing long enough for the link to be lost in the middle.
    Build("20");
    Panel().BtnClick("PlayBtn");
    ASSERT_TRUE(AdvanceUntil([&] { return robot.IsPlaying(); }));
    robot.DropLink();
    ExpectEndedWithTheConnectDialogAlone();
}

TEST_F(BlockPanelTest, APlayWithoutARobotSaysItCouldNotSend)
{
    Build();
    robot.DropLink();
    Advance(1);
    // The lost link has already opened its dialog. It is cancelled first, so that the press of the
    // button has to report the failure by itself.
    for (Dialog* dialog : TipManager::Instance().findChildren<TipsPanel*>())
        dialog->Cancel();
    Advance(1);
    Panel().BtnClick("PlayBtn");
    ExpectEndedWith("TEXT_SendFailed");
}

TEST_F(BlockPanelTest, StoppingAnUploadClosesItsOverlay)
{
    Build();
    // Without an answer to the write the upload hangs, and the second press of the same button
    // then acts as a stop.
    robot.Silence(Write);
    Panel().BtnClick("PlayBtn");
    Advance(1);
    Panel().BtnClick("PlayBtn");
    EXPECT_FALSE(IsWaiting());
    // Long enough for an unanswered write to be sent again. The single Write in the list shows
    // that stopping also ended the repeats.
    Advance(10);
    EXPECT_THAT(robot.ReceivedTypes(), ElementsAre(Create, Write, StopMove));
}

TEST_F(BlockPanelTest, AnEmptyReplyBeforeTheOneByteOneConfirmsTheMode)
{
    UIManager::Instance().ClosePanel();
    Advance(2);
    // The robot's own answer is held back so that the test can send the two replies itself, the
    // empty one first.
    robot.Silence(InEditor);
    robot.ClearReceived();
    UIManager::Instance().ShowPanel(UIPanel::BlockPanel);
    Advance(1);
    robot.Notify({InEditor, {}});
    robot.Notify({InEditor, {0}});
    EXPECT_TRUE(AdvanceUntil([] { return !IsWaiting(); }, 3));
    // Still a single request, so the reply ended the wait and not a repeated question.
    EXPECT_THAT(robot.Payloads(InEditor), testing::SizeIs(1));
}

TEST_F(BlockPanelTest, TheEndOfAnEarlierPlayLeavesTheNextRunAlone)
{
    Build();
    // Only one write goes unanswered, which holds the upload back just long enough for the stray
    // report to arrive in the middle of it.
    robot.Silence(Write, 1);
    Panel().BtnClick("PlayBtn");
    Advance(1);
    // A play that reports 100 has ended, but this run has not begun to play, so the report must
    // not finish it.
    robot.Notify({Play, {100}});
    Advance(1);
    EXPECT_TRUE(IsWaiting());
    EXPECT_TRUE(Panel().IsRunning());
    ASSERT_TRUE(AdvanceUntil([&] { return robot.IsPlaying(); }));
    ASSERT_TRUE(AdvanceUntil([] { return !Panel().IsRunning(); }));
    // Three writes for a file of two parts: the unanswered one was sent again.
    EXPECT_THAT(robot.ReceivedTypes(), ElementsAre(Create, Write, Write, Write, Play, StopMove));
}

TEST_F(BlockPanelTest, LeavingEndsTheRunAndTheModeAndClearsTheWorkspace)
{
    Build();
    robot.Silence(Write, 1);
    Panel().BtnClick("PlayBtn");
    Advance(1);
    // Leaves in the middle of an upload. The hanging write must not be repeated; only the stop and
    // the command that follows it may still go out.
    UIManager::Instance().ClosePanel();
    EXPECT_TRUE(IsWaiting());
    Advance(5);
    EXPECT_THAT(robot.ReceivedTypes(), ElementsAre(Create, Write, StopMove, OpenMicrophone));

    Enter();
    // Only the start block is left. The new run then shows that nothing of the abandoned one
    // blocks it.
    EXPECT_EQ(Panel().GetWorkspace().AllBlockUI().size(), 1);
    Build();
    Panel().BtnClick("PlayBtn");
    EXPECT_TRUE(AdvanceUntil([&] { return robot.IsPlaying(); }));
}

TEST_F(BlockPanelTest, AMissingOrDamagedFileLeavesTheProgramAlone)
{
    Build();
    const QTemporaryDir directory;
    const QString path = directory.filePath("program.vad");
    // Nothing has been saved at this path yet, so this is the missing file; the cut-off text below
    // is the damaged one.
    Panel().CreatViewFromData(path);
    ExpectEndedWith("TEXT_ProgramDamaged");
    ASSERT_TRUE(FileHelper::SaveFile(path, R"({"startBmSaveData":[)"));
    Panel().CreatViewFromData(path);
    ExpectEndedWith("TEXT_ProgramDamaged");
    // Start, loop, action and joint 9 are still nested as Build made them.
    EXPECT_EQ(Outline(Panel().GetWorkspace().StartBlock()), "S(L(A(j9)))");
}

TEST_F(BlockPanelTest, ALoadCountsAsSavedOnlyIfNothingButTheLoadedProgramIsLeft)
{
    const QTemporaryDir directory;
    const auto saved = [&](bool withLooseBlock) {
        SaveVisualEditorDatas program{
            .startBmSaveData = {{{.Id = 0}, {1}}},
            .LoopBmSaveData = {{{.Id = 1, .ParentBlockId = 0}, "2", {}}},
        };
        // The loose block names no parent and no block lists it, so it forms a tree of its own
        // beside the start.
        if (withLooseBlock)
            program.ActionBmSaveData.push_back({{.LocalPosX = 900, .Id = 2}, "40", "5", {}});
        const QString path = directory.filePath(withLooseBlock ? "loose.vad" : "plain.vad");
        EXPECT_TRUE(FileHelper::SaveFile(path, JsonHelper::ToJson(program)));
        return path;
    };
    const QString plain = saved(false);
    const QString withLooseBlock = saved(true);

    struct Case {
        const char* name;
        bool looseBlockBefore;
        QStringList loads;
        bool holdsUnsavedWork;
    };
    // A load replaces the start's tree and keeps loose blocks. In the last case the first file's
    // loose block therefore outlives the second load, and as the second file does not hold it, it
    // counts as unsaved. In the third case the loose block is in the file just loaded.
    for (const auto& [name, looseBlockBefore, loads, holdsUnsavedWork] : {
             Case{"a program alone", false, {plain}, false},
             Case{"a loose block beside it", true, {plain}, true},
             Case{"a loose block of the file's own", false, {withLooseBlock}, false},
             Case{"a loose block left by an earlier load", false, {withLooseBlock, plain}, true},
         }) {
        Workspace& workspace = Panel().GetWorkspace();
        // Every case begins with an empty workspace and a program that the load has to replace.
        workspace.WorkSpaceInit();
        Build();
        if (looseBlockBefore)
            workspace.CreatBlockUI(std::make_unique<LoopBlockUI>());
        for (const QString& path : loads)
            Panel().CreatViewFromData(path);
        EXPECT_EQ(Panel().HoldsUnsavedWork(), holdsUnsavedWork) << name;
    }
    // A refused file would have shown a toast, so this proves that every load above went through.
    EXPECT_TRUE(toasts.isEmpty());
}

} // namespace
} // namespace vorn

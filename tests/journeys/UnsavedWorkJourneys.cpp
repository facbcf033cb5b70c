/*
 * Checks that leaving an editor asks about unsaved work exactly when there is some. An Editor
 * value describes one editor as a set of functions, and the UnsavedWork fixture runs the same
 * tests on the block editor and the pose editor: launch, connect, enter, then edit, save or load,
 * and go back. Tests that fit one editor only are plain journeys that call the Blocks or Poses
 * functions directly.
 */
#include "actions/sounds/AudioTipItem.h"
#include "app/FileDicConfig.h"
#include "app/ui/TipManager.h"
#include "blocks/editor/BlockPanel.h"
#include "i18n/LanguageDataManager.h"
#include "journeys/BlockHands.h"
#include "manual/editor/ManualPanel.h"
#include "records/JsonHelper.h"

namespace vorn {
namespace {

/// What the table needs of an editor: how to open it, change its program, and save or load one.
struct Editor {
    // Also ends up in the test's name, through the generator at the end, so it may hold only
    // letters, digits and underscores.
    const char* name;
    UIPanel panel;
    std::function<void(Journey&)> enter;
    std::function<void(Journey&)> edit;
    std::function<void(Journey&)> load;
    std::function<bool()> isEmpty;
    std::function<QString()> soundKey;

    // GoogleTest finds this by argument-dependent lookup and prints the name in failure messages
    // instead of the raw bytes of the functions.
    friend void PrintTo(const Editor& editor, std::ostream* out) { *out << editor.name; }
};

// Works on both editors because they share these control names. OkBtn is needed twice, first for
// the name and then for the message that follows.
void SaveAs(Journey& journey, const QString& name)
{
    journey.Tap("SaveBtn");
    journey.Type("InputName", name);
    journey.Tap("OkBtn");
    journey.Tap("OkBtn");
}

const Editor Blocks{
    "Blocks",
    UIPanel::BlockPanel,
    [](Journey& journey) { OpenBlockEditor(journey); },
    [](Journey& journey) {
        // The edit hangs a loop block under the start block. An empty program still has the start
        // block, which is why isEmpty compares with 1 and not 0.
        BlockHands hands(journey, BlockHands::Input::Mouse);
        hands.Make("CreatLoopUI", hands.Under(hands.Start()));
    },
    [](Journey& journey) {
        journey.Tap("LoadBtn");
        journey.Tap("EditBtn");
    },
    [] { return UIManager::Instance().GetPanel<BlockPanel>()->GetWorkspace().AllBlockUI().size() == 1; },
    [] { return UIManager::Instance().GetPanel<BlockPanel>()->CurrentAudioFileKey(); },
};

const Editor Poses{
    "Poses",
    UIPanel::ManualPanel,
    [](Journey& journey) {
        journey.Tap("ToProgramBtn");
        journey.Tap("CustomizeBtn");
        // In a lambda a failed ASSERT leaves just the lambda, so the test continues on whatever
        // screen is up.
        ASSERT_TRUE(journey.AdvanceUntil([] { return !AppRig::IsWaiting(); }));
        journey.Tap("StartBtn");
        journey.Advance(0.6);
        journey.Tap("JointLockPanel/StartBtn");
    },
    [](Journey& journey) {
        // Counts the slots that already have a thumbnail, and so finds the next free one.
        const auto filled = [] {
            QList<PoseScreen::Slot*> all = UIManager::Instance().GetPanel<ManualPanel>()->Slots();
            return std::ranges::count_if(all, [](const auto* slot) { return !slot->Thumbnail().isNull(); });
        };
        const auto before = filled();
        // Slots are named from 1 with two digits: with none filled the tap goes to "slot 01", with
        // nine to "slot 10". The thumbnail comes some time after the tap, so the edit counts as
        // done only when the number has grown.
        journey.Tap(QString("slot %1").arg(before + 1, 2, 10, QChar('0')));
        ASSERT_TRUE(journey.RunUntil([&] { return filled() > before; }));
    },
    [](Journey& journey) {
        journey.Tap("LoadBtn");
        journey.Tap("ProgrameActionPanel/EditBtn");
        ASSERT_TRUE(journey.RunUntil([] { return !AppRig::IsWaiting(); }));
    },
    [] {
        const QList<PoseScreen::Slot*> all = UIManager::Instance().GetPanel<ManualPanel>()->Slots();
        return std::ranges::none_of(all, &PoseScreen::Slot::IsHaveData);
    },
    [] { return UIManager::Instance().GetPanel<ManualPanel>()->CurrentAudioFileKey(); },
};

// A struct, so that its members are public and the plain journeys below can call IsAsking().
struct UnsavedWork : Journey, testing::WithParamInterface<Editor> {
    void SetUp() override
    {
        Launch();
        ConnectRobot();
        GetParam().enter(*this);
    }

    static bool IsAsking()
    {
        QList<TipsWithoutContentPanel*> dialogs = TipManager::Instance().findChildren<TipsWithoutContentPanel*>();
        // A closed dialog can remain a child of the manager until it is deleted, so those marked
        // destroyed are left out. Exactly one live dialog with the right title counts; a second
        // one of this type on top gives false.
        dialogs.removeIf([](const Dialog* dialog) { return dialog->IsDestroyed(); });
        return dialogs.size() == 1 && dialogs[0]->Title() == LanguageDataManager::GetUIValue("TEXT_LeaveUnsaved");
    }

    /// The pose editor takes a second to hand the robot back.
    void Back()
    {
        Tap("NavBarPanel/BackBtn");
        Advance(1.5);
    }

    void ExpectLeftAtOnce()
    {
        EXPECT_FALSE(IsAsking());
        EXPECT_EQ(TopPanel(), UIPanel::CustomProgramPanel);
        // Leaving must also clear the editor, or the old program would turn up at the next visit.
        EXPECT_TRUE(GetParam().isEmpty());
    }

    void ExpectStillEditing()
    {
        EXPECT_EQ(TopPanel(), GetParam().panel);
        EXPECT_FALSE(GetParam().isEmpty());
    }
};

TEST_P(UnsavedWork, BackWithoutAChangeLeavesAtOnce)
{
    Back();
    ExpectLeftAtOnce();
}

TEST_P(UnsavedWork, BackAfterAnEditAsksAndStayKeepsTheProgram)
{
    GetParam().edit(*this);
    Back();
    EXPECT_TRUE(IsAsking());
    EXPECT_EQ(TextOf("confirmBtn"), "STAY");
    EXPECT_EQ(TextOf("cancelBtn"), "LEAVE");
    // In this dialog confirmBtn means stay and cancelBtn means leave, so confirming discards
    // nothing.
    Tap("confirmBtn");
    Advance(1.5);
    EXPECT_FALSE(IsAsking());
    ExpectStillEditing();

    Back();
    Tap("cancelBtn");
    Advance(1.5);
    ExpectLeftAtOnce();
}

TEST_P(UnsavedWork, BackAfterASaveOrALoadLeavesAtOnce)
{
    GetParam().edit(*this);
    SaveAs(*this, "Mine");
    Back();
    ExpectLeftAtOnce();

    // The enter functions start from the home screen.
    GoHome();
    GetParam().enter(*this);
    GetParam().edit(*this);
    // Loading replaces the unsaved edit by the saved "Mine", after which nothing is left to lose
    // although the editor is not empty.
    GetParam().load(*this);
    ExpectStillEditing();
    Back();
    ExpectLeftAtOnce();
}

TEST_P(UnsavedWork, TheSoundsOpenedAndTheSameSoundChosenChangeNothing)
{
    GetParam().edit(*this);
    SaveAs(*this, "Mine");
    Tap("AudioBtn");
    EXPECT_TRUE(Get("sound 12/000").property("row").value<AudioTipItem*>()->InUse()) << "no sound is no voice";
    // Chooses the row that is already in use, which must not mark the program as changed.
    TapAt(PointOf(*Get("sound 12/000").findChild<QQuickItem*>("useBtn")));
    // Closes the sounds only; the Back() below is the one that leaves the editor.
    Tap("NavBarPanel/BackBtn");
    EXPECT_EQ(GetParam().soundKey(), "");
    Back();
    ExpectLeftAtOnce();
}

TEST_P(UnsavedWork, TheBackKeyAsksTooBeforeItQuits)
{
    GetParam().edit(*this);
    PressKey(Qt::Key_Escape);
    EXPECT_TRUE(IsAsking());
    Tap("confirmBtn");
    EXPECT_FALSE(system->hasQuit);
    ExpectStillEditing();

    // The same key and dialog again, but leaving now quits the app instead of returning to the
    // program list.
    PressKey(Qt::Key_Escape);
    Tap("cancelBtn");
    EXPECT_TRUE(system->hasQuit);
}

TEST_P(UnsavedWork, TheBackKeyQuitsAtOnceWhenThereIsNothingToLose)
{
    GetParam().edit(*this);
    SaveAs(*this, "Mine");
    PressKey(Qt::Key_Escape);
    EXPECT_FALSE(IsAsking());
    EXPECT_TRUE(system->hasQuit);
}

TEST_P(UnsavedWork, ConnectingALostRobotAgainTakesTheQuestionAway)
{
    GetParam().edit(*this);
    Back();
    // The link is lost while the question is open, so two dialogs compete for the screen.
    robot.DropLink();
    Advance(1);
    ASSERT_TRUE(IsAsking());
    // Answers the connection tip and not the question, as the connection screen that follows
    // shows. The question and the edited program must both be gone by then.
    Tap("confirmBtn");
    Advance(4);
    EXPECT_FALSE(IsAsking());
    EXPECT_EQ(TopPanel(), UIPanel::BlueConnectPanel);
    EXPECT_TRUE(GetParam().isEmpty());
}

TEST_F(Journey, ANewSoundForSavedPosesIsAChangeToo)
{
    Launch();
    ConnectRobot();
    Poses.enter(*this);
    Poses.edit(*this);
    SaveAs(*this, "Mine");
    Tap("AudioBtn");
    TapAt(PointOf(*Get("sound 12/003").findChild<QQuickItem*>("useBtn")));
    Tap("NavBarPanel/BackBtn");
    EXPECT_FALSE(UnsavedWork::IsAsking()) << "that back only closes the sounds";
    // The poses were saved before the sound was chosen, so the sound alone has to bring the
    // question up.
    Tap("NavBarPanel/BackBtn");
    EXPECT_TRUE(UnsavedWork::IsAsking());
}

TEST_F(Journey, OnceThePoseEditorIsLeftNoBackAsksAgain)
{
    Launch();
    ConnectRobot();
    Poses.enter(*this);
    Poses.edit(*this);
    Tap("NavBarPanel/BackBtn");
    Tap("cancelBtn");
    // Shorter than the second that handing back takes, so the editor is still on top and the next
    // two back actions fall into that gap. They must neither ask again nor quit.
    Advance(0.3);
    ASSERT_EQ(TopPanel(), UIPanel::ManualPanel) << "it hands the robot back first";
    Tap("NavBarPanel/BackBtn");
    PressKey(Qt::Key_Escape);
    EXPECT_FALSE(UnsavedWork::IsAsking());
    Advance(1.5);
    EXPECT_FALSE(UnsavedWork::IsAsking());
    EXPECT_FALSE(system->hasQuit);
    EXPECT_EQ(TopPanel(), UIPanel::CustomProgramPanel);
}

TEST_F(Journey, TheDurationPanelOpenedAndClosedChangesNothing)
{
    Launch();
    ConnectRobot();
    // The palette makes no timed command, so the program comes from a file.
    const SaveVisualEditorDatas program{
        .startBmSaveData = {{{.LocalPosX = -240, .LocalPosY = 240, .Id = 0}, {1}}},
        .CommandBmSaveData = {{{.Id = 1, .ParentBlockId = 0}, SingleCommandType::MoveForward, true, "5"}},
    };
    ASSERT_TRUE(FileDicConfig::Instance().AddBlockFile(JsonHelper::ToJson(program), "Walk", ActionType::Land));
    BlockHands hands(*this, BlockHands::Input::Mouse);
    // Looks the block up at each use, because every round loads the program anew and builds new
    // blocks.
    const auto command = [&] { return hands.Start().ChildBlocks().at(0); };
    const std::pair<const char*, std::function<void()>> closings[]{
        {"by its button", [&] { hands.Tap(hands.On(*command(), VisualViewBase::Value::Duration)); }},
        {"by a press on another block", [&] { hands.Tap(hands.On(hands.Start())); }},
    };
    for (const auto& [name, close] : closings) {
        GoHome();
        Blocks.enter(*this);
        Blocks.load(*this);
        // The file holds no positions, so the blocks slide into place.
        Settle();
        Advance(0.3);
        // Opens the duration panel without altering the value, so the back that follows must not
        // ask.
        hands.Tap(hands.On(*command(), VisualViewBase::Value::Duration));
        EXPECT_TRUE(IsShown("ThresholdPlane")) << name;
        close();
        EXPECT_FALSE(IsShown("ThresholdPlane")) << name;
        Tap("NavBarPanel/BackBtn");
        EXPECT_FALSE(UnsavedWork::IsAsking()) << name;
        EXPECT_EQ(TopPanel(), UIPanel::CustomProgramPanel) << name;
    }
}

// Runs each TEST_P once per editor. The prefix is left empty, so names read like
// UnsavedWork.BackWithoutAChangeLeavesAtOnce/Blocks.
INSTANTIATE_TEST_SUITE_P(, UnsavedWork, testing::Values(Blocks, Poses),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace vorn

/*
 * Drives the block editor through a simulated robot and simulated hands: programs are assembled by
 * dragging blocks, then played, saved, loaded and thrown away. Most tests run on one fixture that
 * launches the app, connects the robot and opens the editor, once with a mouse and once with
 * touch. They judge a program in two ways: by the short text that describes the block tree, and by
 * the bytes that reach the robot's action file. The order of gestures matters throughout, because
 * many checks compare a screen point with one taken earlier in the same test.
 */
#include "blocks/editor/BlockPanel.h"
#include "i18n/LanguageDataManager.h"
#include "journeys/BlockHands.h"
#include "link/ActionUploader.h"
#include "link/BLEController.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using Value = VisualViewBase::Value;

// The member initialiser of the hands runs while the fixture is being constructed, so the hands
// exist before SetUp launches the app. Clearing the toasts last means that a test sees just the
// messages raised by its own steps.
struct BlockJourney : Journey, testing::WithParamInterface<BlockHands::Input> {
    void SetUp() override
    {
        Launch();
        ConnectRobot();
        OpenBlockEditor(*this);
        toasts.clear();
    }

    QPoint At(QPointF fraction) { return PointOf(hands.View(), fraction); }

    /// Taps a play button and returns the file that the robot then plays to its end.
    Bytes Played(const QString& button)
    {
        // Emptying the file first means that the returned bytes must come from this play.
        // Otherwise a play that uploads nothing could pass on what an earlier one left behind.
        robot.SetFile(RunningActionTempPath, {});
        Tap(button);
        // The start has to be awaited before the end: right after the tap the robot is not playing
        // yet, so the second wait alone would be satisfied at once.
        EXPECT_TRUE(AdvanceUntil([&] { return robot.IsPlaying(); }));
        EXPECT_TRUE(AdvanceUntil([&] { return !robot.IsPlaying(); }));
        Advance(3);
        return *robot.File(RunningActionTempPath);
    }

    BlockHands hands{*this, GetParam()};
};

/// Three times the action, then the rest pose; written out byte by byte.
Bytes ExpectedFile()
{
    // One record has 59 bytes. Joint n has its magnitude at byte 7 + n and its minus sign as a bit
    // from byte 1 on, highest bit first. Joint 2 at -3 therefore gives 3 at byte 9 and 0x80 >> 2 =
    // 0x20 in byte 1; joint 0 at 4 needs no bit.
    Bytes pose(59);
    pose[1] = 0x20;
    pose[7 + 0] = 4;
    pose[7 + 2] = 3;
    // The pack follows the 23 joint bytes, at offset 30. The 250 comes from the wings toggle and
    // 206, 17, 38 from the red button.
    std::ranges::copy(Bytes{250, 0, 206, 17, 38, 0}, pose.begin() + 7 + 23);
    // Speed 32, delay 1, then two bytes of 252 where a record with a sound would hold the sound's
    // numbers.
    std::ranges::copy(Bytes{32, 1, 252, 252}, pose.begin() + 55);
    Bytes rest(59);
    std::ranges::copy(Bytes{30, 0, 252, 252}, rest.begin() + 55);

    Bytes file;
    for (const Bytes& record : {pose, pose, pose, rest})
        file.insert(file.end(), record.begin(), record.end());
    return file;
}

TEST_P(BlockJourney, BuildsPlaysSavesAndLoadsAProgram)
{
    VisualViewBase& loopBlock = hands.Make("CreatLoopUI", hands.Under(hands.Start()));
    VisualViewBase& action = hands.Make("CreatActionUI", hands.On(loopBlock, 95));
    VisualViewBase& hip = hands.Make("CreatJoint00", hands.On(action, 95));
    VisualViewBase& knee = hands.Make("CreatJoint02", hands.On(hip));
    VisualViewBase& pack = hands.Make("CreatJoint23", hands.On(knee));
    // The text shows the tree: S is the start block, L a loop, A an action and j with a number a
    // joint, with the blocks inside a block in brackets.
    ASSERT_EQ(hands.Program(), "S(L(A(j0 j2 j23)))");

    // Steps count from the defaults: one step takes the loop from 2 to 3 rounds, and two take the
    // speed from 30 to 32. ExpectedFile relies on these results.
    hands.Step(loopBlock, Value::LoopTimes, 1);
    hands.Step(action, Value::Speed, 2);
    hands.Step(action, Value::Delay, 1);
    hands.Step(hip, Value::Angle, 4);
    hands.Step(knee, Value::Angle, -3);
    // The picker writes an angle as the block does, and a speed without a unit.
    hands.Tap(hands.On(knee, Value::Angle));
    EXPECT_EQ(TextOf("ValueText") + TextOf("UnitText"), "-3°");
    Tap("CancelButton");
    hands.Tap(hands.On(action, Value::Speed));
    EXPECT_EQ(TextOf("ValueText"), "32");
    EXPECT_FALSE(IsShown("UnitText"));
    Tap("CancelButton");
    hands.Tap(hands.On(pack, Value::Bag));
    Tap("WingsToggle");
    Tap("RedBtn");
    Tap("ConfirmButton");

    // An action takes each joint once. The second joint 2 is refused with a toast and stays loose
    // on the canvas without a parent, which is why it can then be dragged to the trash.
    VisualViewBase& twin = hands.Make("CreatJoint02", hands.On(hip));
    EXPECT_THAT(toasts, ElementsAre(LanguageDataManager::GetUIValue("TEXT_PG_JointTip1")));
    EXPECT_EQ(twin.ParentBlock(), nullptr);
    hands.Press(hands.On(twin));
    hands.MoveTo(At({0.15, 0.5}));
    EXPECT_TRUE(IsShown("DeleteBlockHL"));
    EXPECT_FALSE(IsShown("NavBarPanel/BackBtn"));
    hands.Release();
    // The pack block being the newest again shows that the twin is really gone, not merely hidden.
    EXPECT_EQ(&hands.Newest(), &pack);
    EXPECT_TRUE(IsShown("NavBarPanel/BackBtn"));
    ASSERT_EQ(hands.Program(), "S(L(A(j0 j2 j23)))");

    EXPECT_EQ(Played("PlayBtn"), ExpectedFile());
    EXPECT_FALSE(hands.Screen().IsRunning());

    Tap("SaveBtn");
    Type("InputName", "Kick");
    Tap("OkBtn");
    Tap("OkBtn");
    EXPECT_EQ(hands.Program(), "S(L(A(j0 j2 j23)))");

    // After the restart the program can come only from storage. It is played from the list before
    // it is opened for editing, so the stored copy and the rebuilt blocks are checked separately.
    Restart();
    ConnectRobot();
    OpenBlockEditor(*this);
    Tap("LoadBtn");
    EXPECT_EQ(Played("ProgrameActionPanel/PlayBtn"), ExpectedFile());
    Tap("EditBtn");
    EXPECT_EQ(hands.Program(), "S(L(A(j0 j2 j23)))");
    EXPECT_EQ(Played("PlayBtn"), ExpectedFile());

    GoHome();
    // With the known action names cleared, the entry for Kick has to be found anew when the action
    // page opens.
    BLEController::Instance().GetActionNameDic().clear();
    Tap("ToActionBtn");
    ASSERT_TRUE(AdvanceUntil([] { return !IsWaiting(); }));
    Advance(0.3);
    EXPECT_EQ(Played("ActionsPanel/Kick"), ExpectedFile());
}

TEST_P(BlockJourney, ThePaletteScrollsUpAndDownAndGivesBlocksSideways)
{
    VisualViewBase& action = hands.Make("CreatActionUI", hands.Under(hands.Start()));
    hands.Tap(hands.On(BlockScreen::JointsTab));
    const QPoint before = hands.On("CreatJoint03");
    hands.Press(before);
    // A move of 20 sideways and 200 up scrolls the palette by the full 200 and yields no block,
    // not even some seconds after the release.
    hands.MoveTo(before + QPoint(20, -200));
    EXPECT_NEAR(hands.On("CreatJoint03").y(), before.y() - 200, 1);
    hands.Release();
    Advance(5);
    EXPECT_EQ(&hands.Newest(), &action);

    // Scrolling back makes the point in "before" valid again for the second half.
    Get("m_joints_go").setProperty("contentY", 0);
    hands.Press(before);
    EXPECT_EQ(TextOf("m_jointTipText"), "Left calf");
    Advance(0.45);
    EXPECT_NEAR(VisualJointTipScript::Instance().Rig().Pose()[3], -50, 1);
    // After the hold, 60 sideways is enough to pull a block out although the finger also travels
    // 90 up. The palette must not have scrolled meanwhile, which the comparison with "before"
    // checks.
    hands.MoveTo(before + QPoint(60, -90));
    hands.MoveTo(hands.On(action, 95));
    EXPECT_TRUE(IsShown("HintLine"));
    hands.Release();
    EXPECT_EQ(hands.On("CreatJoint03"), before);
    EXPECT_EQ(hands.Program(), "S(A(j3))");
    EXPECT_FALSE(IsShown("m_jointTipPlane") || IsShown("HintLine"));
}

TEST_P(BlockJourney, AShakyTapEditsAValueAndALongPullDragsTheBlock)
{
    VisualViewBase& action = hands.Make("CreatActionUI", hands.Under(hands.Start()));
    const QPoint speed = hands.On(action, Value::Speed);
    // The pointer travels about 32 pixels here and still counts as a tap, so the picker opens.
    // Cancelling it throws the added step away and the speed stays 30.
    hands.Drag(speed, speed + QPoint(25, 20));
    Tap("AddBtn");
    Tap("CancelButton");
    EXPECT_EQ(static_cast<ActionBlockUI&>(action).Speed(), "30");

    hands.Drag(speed, speed + QPoint(0, 300));
    EXPECT_FALSE(IsShown("ValueSlider"));
    EXPECT_EQ(hands.Program(), "S");
    // The value button has moved by exactly the pointer's travel, so the block does not jump when
    // the drag takes hold.
    EXPECT_EQ(hands.On(action, Value::Speed), speed + QPoint(0, 300));
}

TEST_P(BlockJourney, OnlyTheShapeOfTheTrashDeletesAndTheStartBlockGoesHome)
{
    const QPoint home = hands.On(hands.Start());
    hands.Make("CreatLoopUI", hands.Under(hands.Start()));
    // A drag that begins on empty canvas pans it. The start block must really have left its home,
    // or the last check would prove nothing.
    hands.Drag(At({0.7, 0.8}), At({0.75, 0.85}));
    ASSERT_NE(hands.On(hands.Start()), home);

    hands.Press(hands.On(hands.Start()));
    hands.MoveTo(At({0.15, 0.5}));
    Advance(0.3);
    // This corner lies inside the highlight's rectangle but outside its drawn shape. The highlight
    // is still visible, yet letting go here keeps the program.
    hands.MoveTo(PointOf(Get("DeleteBlockHL"), {0.02, 0.01}));
    EXPECT_TRUE(IsShown("DeleteBlockHL"));
    hands.Release();
    EXPECT_EQ(hands.Program(), "S(L)");

    hands.Drag(At({0.5, 0.7}), At({0.95, 0.95}));
    hands.Drag(hands.On(hands.Start()), At({0.15, 0.5}));
    EXPECT_EQ(hands.Program(), "S");
    // Home is a point on the screen, so the block has to return there despite the two pans made
    // before.
    EXPECT_EQ(hands.On(hands.Start()), home);
}

TEST_P(BlockJourney, LockedBlocksAndTemplatesLetTouchesPass)
{
    VisualViewBase& loopBlock = hands.Make("CreatLoopUI", hands.Under(hands.Start()));
    hands.Screen().Canvas().CreatActionUI->SetCreatEnable(false);
    // The locked template gives no block, and the drag on the loop's body below does not pull it
    // out either. One check of the program covers both.
    hands.Make("CreatActionUI", hands.On(loopBlock, 95));
    loopBlock.m_touchable = VisualViewBase::Touchable::ValueButtons;
    hands.Drag(hands.On(loopBlock), At({0.45, 0.7}));
    EXPECT_EQ(hands.Program(), "S(L)");
    hands.Step(loopBlock, Value::LoopTimes, 1);
    EXPECT_EQ(static_cast<LoopBlockUI&>(loopBlock).LoopTimes(), "3");

    loopBlock.m_touchable = VisualViewBase::Touchable::Nothing;
    hands.Tap(hands.On(loopBlock, Value::LoopTimes));
    EXPECT_FALSE(IsShown("ValueSlider"));
}

TEST_P(BlockJourney, AnOpenDurationPanelHoldsItsBlock)
{
    auto& command = static_cast<SingleCommandUI&>(hands.Screen().GetWorkspace().CreatBlockUI(
        std::make_unique<SingleCommandUI>(SingleCommandType::MoveForward, true)));
    // While the duration panel is open, its block cannot be dragged and stays at the origin. A tap
    // elsewhere closes the panel, after which the same block can be dragged to the trash.
    hands.Tap(hands.On(command, Value::Duration));
    Tap("SliderValueSubBtn");
    Tap("SliderValueAddBtn");
    EXPECT_EQ(command.Duration(), "4");
    hands.Drag(hands.On(command), hands.Under(hands.Start()));
    EXPECT_EQ(command.Position(), QPointF());

    hands.Tap(hands.On(hands.Start()));
    EXPECT_FALSE(IsShown("ThresholdPlane"));
    hands.Drag(hands.On(command), At({0.15, 0.5}));
    EXPECT_EQ(&hands.Newest(), &hands.Start());
}

// Each parameterised test runs twice, and the run's name ends in Mouse or Touch.
INSTANTIATE_TEST_SUITE_P(, BlockJourney, testing::Values(BlockHands::Input::Mouse, BlockHands::Input::Touch),
                         [](const auto& run) { return run.param == BlockHands::Input::Mouse ? "Mouse" : "Touch"; });

TEST_F(Journey, ASecondFingerNeitherPansNorDisturbsADrag)
{
    Launch();
    ConnectRobot();
    OpenBlockEditor(*this);
    BlockHands hands(*this, BlockHands::Input::Touch);
    VisualViewBase& loopBlock = hands.Make("CreatLoopUI", hands.Under(hands.Start()));
    const QPoint empty = PointOf(hands.View(), {0.6, 0.8});
    const QPoint step(40, 40);

    // Both fingers travel 40 up and left together, so the canvas would shift if two fingers could
    // pan it.
    hands.Touch().press(0, empty).press(1, empty + step);
    hands.Touch().move(0, empty - step).move(1, empty);
    hands.Touch().release(0, empty - step).release(1, empty);
    EXPECT_EQ(hands.Screen().GetWorkspace().Offset(), QPointF());

    const QPoint source = hands.On("CreatActionUI");
    hands.Press(hands.On(loopBlock));
    // The first finger still holds the loop, so it is listed as stationary in each event of the
    // second one. The second finger's pull on the palette must yield no block.
    hands.Touch().stationary(0).press(1, source);
    hands.Touch().stationary(0).move(1, empty);
    hands.Touch().stationary(0).release(1, empty);
    hands.MoveTo(empty);
    EXPECT_EQ(&hands.Newest(), &loopBlock);
    EXPECT_EQ(hands.Program(), "S");

    // The panel is closed in the middle of the drag. The move and the release that follow must
    // cope with an editor that has already gone.
    UIManager::Instance().ClosePanel();
    hands.MoveTo(empty + step);
    hands.Release();
    EXPECT_EQ(TopPanel(), UIPanel::CustomProgramPanel);
}

} // namespace
} // namespace vorn

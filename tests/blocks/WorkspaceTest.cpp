/*
 * Builds block trees in a real Workspace, presses, drags and releases the blocks, and compares the
 * outcome with a one-line outline such as "S(L(A) C)". A press and a drag put the block into the
 * tree at once, and the release then closes the layout, so several tests look at the state between
 * the two. Heights and positions are measured with y growing upwards: a smaller y is lower on the
 * screen. The later tests cover what hangs on those gestures: refusals, deletion, palette samples,
 * the changed flag and typed values.
 */
#include "blocks/WorkspaceFixture.h"
#include "blocks/workspace/AttachRule.h"

namespace vorn {
namespace {

using Look = VisualViewBase::Look;
using Refusal = AttachRule::Refusal;
using WorkspaceTest = WorkspaceFixture;

// Far to the left, while Add parks loose blocks at growing positive x, so a block held here finds
// no container.
constexpr QPointF Nowhere{-3000, 0};

TEST_F(WorkspaceTest, ContainersStretchAroundInterlockingChildren)
{
    // An empty container has a least height of 174. It is not the base of the sums below, which
    // start from 114 for a loop and 109 for an action and add the children.
    auto& loop = Add<LoopBlockUI>(&start);
    EXPECT_EQ(loop.Size().height(), 174);
    auto& action = Add<ActionBlockUI>(&loop);
    EXPECT_EQ(action.Size().height(), 174);
    auto& first = AddJoint(&action, 1);
    auto& second = AddJoint(&action, 2);
    auto& inner = AddPose(&loop);
    auto& last = AddPose(&start);

    // Neighbours interlock, so each joint adds its height less 13, and each block in a loop its
    // height less 14. The same overlaps return below as the distance from one block's foot up to
    // the next one's top.
    EXPECT_EQ(action.Size().height(), 109 + 2 * (first.Size().height() - 13));
    EXPECT_EQ(loop.Size().height(), 114 + action.Size().height() - 14 + inner.Size().height() - 14);
    const auto corner = [](const VisualViewBase& view) { return QPointF(view.Rect().left, view.Rect().top); };
    const auto foot = [](const VisualViewBase& view) { return QPointF(view.Rect().left, view.Rect().bottom); };
    EXPECT_EQ(corner(loop) - foot(start), QPointF(0, 14));
    // Children sit 17 to the right of their container's edge, and the first begins 65 below a
    // loop's top but 64 below an action's.
    EXPECT_EQ(corner(action) - corner(loop), QPointF(17, -65));
    EXPECT_EQ(corner(first) - corner(action), QPointF(17, -64));
    EXPECT_EQ(corner(second) - foot(first), QPointF(0, 13));
    EXPECT_EQ(corner(inner) - foot(action), QPointF(0, 14));
    EXPECT_EQ(corner(last) - foot(loop), QPointF(0, 14));
}

TEST_F(WorkspaceTest, TheFingerDecidesWhereABlockGoes)
{
    auto& loop = Add<LoopBlockUI>(&start);
    auto& inner = Add<ActionBlockUI>(&loop);
    auto& last = Add<ActionBlockUI>(&start);
    // The cases use these edges as measured before the first drop, so they hold only while the
    // tree keeps this shape.
    const BlockRect home = start.Rect();
    const BlockRect around = loop.Rect();
    const double end = last.Rect().bottom;
    // The pairs sit on both sides of each limit. In the loop, 79 below its top still means before
    // the inner block and 80 means after it. At its foot, 55 above is the last place inside, and
    // 54 puts the block behind the loop. The tree's reach goes from 40 right of the start block's
    // left edge to 160 beyond its right edge, and down to 40 below the last block. One unit
    // further the block stays loose.
    const std::pair<QPointF, const char*> cases[] = {
        {start.Position(), "S(C L(A) A)"},
        {Below(loop, 40), "S(L(C A) A)"},
        {{around.left + 5, around.top - 79}, "S(L(C A) A)"},
        {{around.left + 5, around.top - 80}, "S(L(A C) A)"},
        {inner.Position(), "S(L(A C) A)"},
        {{0, around.bottom + 55}, "S(L(A C) A)"},
        {{0, around.bottom + 54}, "S(L(A) C A)"},
        {last.Position(), "S(L(A) A C)"},
        {{home.left + 40, end - 40}, "S(L(A) A C)"},
        {{home.right + 160, end - 40}, "S(L(A) A C)"},
        {{home.left + 39, end - 40}, "S(L(A) A)"},
        {{home.right + 161, end - 40}, "S(L(A) A)"},
        {{0, end - 41}, "S(L(A) A)"},
    };
    for (const auto& [point, expected] : cases) {
        auto& pose = AddPose(nullptr);
        Drop(pose, point);
        EXPECT_EQ(Program(), expected) << point.x() << ", " << point.y();
        // Puts the tree back to "S(L(A) A)", without which the next case would meet an extra block
        // and shifted edges.
        workspace.WorkSpaceDeleteBlock(pose);
    }
}

TEST_F(WorkspaceTest, AttachingShowsAHintAndMovesNothingButDetachingClosesUp)
{
    auto& first = Add<ActionBlockUI>(&start);
    auto& second = Add<LoopBlockUI>(&start);
    auto& pose = AddPose(nullptr);
    const QPointF secondPlace = second.Position();

    Hold(pose, first.Position());
    EXPECT_EQ(Program(), "S(A C L)");
    // The tree has already taken the block, but its neighbours stay where they are until the
    // release. The hint marks the gap at the top left corner of the block that will give way.
    EXPECT_EQ(second.Position(), secondPlace);
    ASSERT_TRUE(workspace.Hint());
    EXPECT_EQ(workspace.Hint()->position, QPointF(second.Rect().left, second.Rect().top));
    workspace.HandleUp(pose);
    EXPECT_FALSE(workspace.Hint());
    EXPECT_LT(second.Position().y(), secondPlace.y());

    Hold(pose, Nowhere);
    // Leaving works the other way round: the gap closes during the drag, before any release.
    EXPECT_EQ(second.Position(), secondPlace);
}

TEST_F(WorkspaceTest, AWobbleKeepsTheOrderAndALeapToTheEndDoesNot)
{
    auto& first = Add<ActionBlockUI>(&start);
    auto& middle = AddPose(&start);
    auto& last = Add<LoopBlockUI>(&start);
    for (VisualViewBase* block : start.ChildBlocks()) {
        // Gripped 30 below its top and held at 40, each block moves by 10, too little to change
        // places or to show a hint.
        Hold(*block, Below(*block, 40));
        EXPECT_FALSE(workspace.Hint());
        workspace.HandleUp(*block);
        ASSERT_EQ(Program(), "S(A C L)");
    }
    // Dropped on its predecessor, the block lands behind it, which is the place it had.
    Drop(middle, first.Position());
    EXPECT_EQ(Program(), "S(A C L)");
    Drop(first, {0, last.Rect().bottom - 20});
    EXPECT_EQ(Program(), "S(C L A)");
}

TEST_F(WorkspaceTest, TheFrontOneOfTwoContainersTakesTheBlock)
{
    auto& one = Add<ActionBlockUI>(nullptr);
    auto& other = Add<ActionBlockUI>(nullptr);
    other.MoveTo(one.Position());
    // Both lie at the same spot, and the press brings this one to the front. Without it the test
    // wouldn't tell which of the two is meant to win.
    workspace.HandleDown(one);
    Drop(AddJoint(nullptr, 3), one.Position());
    EXPECT_EQ(Outline(one) + Outline(other), "A(j3)A");
}

TEST_F(WorkspaceTest, TheRuleSaysWhyItRefuses)
{
    auto& outer = Add<LoopBlockUI>(nullptr);
    auto& inner = Add<LoopBlockUI>(&outer);
    auto& action = Add<ActionBlockUI>(&inner);
    auto& held = AddJoint(&action, 4);
    EXPECT_EQ(AttachRule::Check(outer, inner), Refusal::InsideItself);
    EXPECT_EQ(AttachRule::Check(start, outer), Refusal::WrongKind);
    EXPECT_EQ(AttachRule::Check(held, inner), Refusal::WrongKind);
    EXPECT_EQ(AttachRule::Check(AddJoint(nullptr, 4), action), Refusal::DuplicateJoint);
    // A joint that is already in the action doesn't count as its own duplicate, or it couldn't be
    // put back where it came from.
    EXPECT_EQ(AttachRule::Check(held, action), Refusal::None);
    // Ten above the foot means behind the loop, as in the table of drops, but this loop hangs in
    // no container that could take a block there.
    EXPECT_EQ(AttachRule::Place(AddPose(nullptr), outer, {outer.Position().x(), outer.Rect().bottom + 10}).refusal,
              Refusal::BehindLooseLoop);
}

TEST_F(WorkspaceTest, ADuplicateJointTurnsRedAndIsReportedOnce)
{
    auto& action = Add<ActionBlockUI>(&start);
    auto& other = Add<ActionBlockUI>(&start);
    AddJoint(&action, 4);
    auto& twin = AddJoint(&other, 4);
    int reports = 0;
    const Subscription counting = workspace.JointRefused.Subscribe([&] { ++reports; });

    // Two drags over the same refusing action make one report. Moving away ends the refusal, so
    // the next attempt reports again.
    Hold(twin, action.Position());
    Hold(twin, Below(action, 20));
    EXPECT_EQ(twin.GetLook(), Look::Error);
    EXPECT_EQ(reports, 1);
    Hold(twin, Nowhere);
    EXPECT_EQ(twin.GetLook(), Look::Down);
    Drop(twin, action.Position());
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(Program(), "S(A(j4) A)");
    // The refused block stays loose and red until another block is pressed.
    workspace.HandleDown(action);
    EXPECT_EQ(twin.GetLook(), Look::Normal);
}

TEST_F(WorkspaceTest, DeletingTakesTheSubtreeAndTheStartBlockGoesHome)
{
    auto& action = Add<ActionBlockUI>(&start);
    workspace.HandleDown(AddJoint(&action, 1));
    AddPose(&start);
    AddPose(nullptr);
    workspace.WorkSpaceDeleteBlock(action);
    // The start block and the two poses remain. The joint that was pressed last went with its
    // action, so the workspace must forget it too.
    EXPECT_EQ(workspace.AllBlockUI().size(), 3);
    EXPECT_EQ(workspace.LastDownUI(), nullptr);

    Drop(start, Nowhere);
    workspace.SetOffset({50, 50});
    // The start block itself survives its deletion. It loses its children and returns to its
    // normal place, and the view's offset is reset, while the loose pose stays.
    workspace.WorkSpaceDeleteBlock(start);
    EXPECT_EQ(Program(), "S");
    EXPECT_EQ(workspace.AllBlockUI().size(), 2);
    EXPECT_EQ(start.Position(), Workspace::StartBlockNormalPos);
    EXPECT_EQ(workspace.Offset(), QPointF());
}

TEST_F(WorkspaceTest, ATemplateLeavesABlockOnlyOutsideThePalette)
{
    auto& loop = Add<LoopBlockUI>(&start);
    AddPose(&loop);
    const std::unique_ptr<TempBlockUI> source(TempBlockUI::Of<ActionBlockUI>("", workspace, nullptr));

    source->OnDrag(Below(loop, 30), true);
    EXPECT_EQ(source->HandleUp(), nullptr);
    // The flag says whether the finger is over the palette. A sample that has been in the tree and
    // comes back leaves nothing behind.
    source->OnDrag(Below(loop, 30), false);
    source->OnDrag(Below(loop, 30), true);
    EXPECT_EQ(source->HandleUp(), nullptr);
    EXPECT_EQ(Program(), "S(L(C))");

    source->OnDrag(Below(loop, 30), false);
    // The sample hangs in the loop at this moment, yet the saved children name just the pose.
    EXPECT_EQ(workspace.AllBlockModles().LoopBmSaveData[0].childIds, std::vector{2}) << "a sample is never saved";
    const VisualViewBase* made = source->HandleUp();
    EXPECT_EQ(made, loop.ChildBlocks().front());
    EXPECT_EQ(Program(), "S(L(A C))");
}

TEST_F(WorkspaceTest, EveryEditAndNothingElseCountsAsAChange)
{
    auto& loop = Add<LoopBlockUI>(&start);
    auto& pose = AddPose(nullptr);
    auto& pack = AddJoint(nullptr, 23);
    const std::unique_ptr<TempBlockUI> source(TempBlockUI::Of<ActionBlockUI>("", workspace, nullptr));
    // Marks the workspace as saved after each check, so that every step is judged by itself.
    const auto expect = [&](bool isChanged, const char* step) {
        EXPECT_EQ(workspace.IsChanged(), isChanged) << step;
        workspace.MarkSaved();
    };
    expect(true, "making");
    workspace.SetOffset({80, 40});
    expect(false, "panning");
    workspace.HandleDown(loop);
    workspace.HandleUp(loop);
    expect(false, "selecting");
    source->OnDrag(Below(loop, 30), false);
    source->ReturnToPalette();
    expect(false, "taking a sample back");
    source->OnDrag(Below(loop, 30), false);
    source->HandleUp();
    expect(true, "dropping a sample");
    Drop(pose, Nowhere);
    expect(true, "moving");
    loop.SetLoopValue(4);
    expect(true, "setting a value");
    pack.SetBagData({0, 0, 1});
    expect(true, "setting the accessories");
    // Six accessories with zeros at the end equal the shorter list set before, so neither call is
    // a change.
    loop.SetLoopValue(4);
    pack.SetBagData({0, 0, 1, 0, 0, 0});
    expect(false, "setting the values they have");
    loop.LoopTimesInputEdiorEnd("5");
    expect(true, "typing a value");
    workspace.HandleDown(pose);
    pose.ToggleThresholdPlane();
    pose.ToggleThresholdPlane();
    expect(false, "opening and closing the duration panel");
    pose.ToggleThresholdPlane();
    workspace.HandleDown(loop);
    expect(false, "closing the panel by selecting another block");
    auto& longPose = Add<SingleCommandUI>(nullptr, SingleCommandModel{.Duration = "15"});
    // Making the block has set the flag, which would hide whether opening the panel sets it.
    workspace.MarkSaved();
    longPose.ToggleThresholdPlane();
    expect(true, "opening the panel on a duration that it cannot show");
    workspace.WorkSpaceDeleteBlock(pose);
    expect(true, "deleting");
    workspace.WorkSpaceInit();
    expect(false, "clearing");
}

TEST_F(WorkspaceTest, TypedEntryKeepsOnlyWholeNumbers)
{
    auto& loop = Add<LoopBlockUI>(nullptr);
    auto& joint = AddJoint(nullptr, 0);
    // The order matters, since "abc" keeps the value that "007" left. A loop runs at least twice,
    // so "1" and "-300" both become "2", while the joint takes them as they are.
    for (const auto& [typed, times, angle] :
         {std::tuple{"1", "2", "1"}, {"007", "7", "7"}, {"abc", "7", "7"}, {"-300", "2", "-300"}}) {
        loop.LoopTimesInputEdiorEnd(typed);
        joint.MoveInputEditorEnd(typed);
        EXPECT_EQ(loop.LoopTimes(), times);
        EXPECT_EQ(joint.MoveValue(), angle);
    }
}

} // namespace
} // namespace vorn

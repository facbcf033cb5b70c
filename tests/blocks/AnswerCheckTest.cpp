/*
 * Builds small block programs in a workspace and checks two readers of their build order: the
 * comparison with a stored answer, and the unrolling into robot poses.
 */
#include "blocks/game/AnswerCheck.h"

#include "blocks/WorkspaceFixture.h"

namespace vorn {
namespace {

struct AnswerCheck : WorkspaceFixture {
    BuildOrder Order() const { return InitCreatList(workspace.AllBlockModles()); }
};

TEST_F(AnswerCheck, FindsTheFirstDifference)
{
    auto& loop = Add<LoopBlockUI>(&start);
    auto& action = Add<ActionBlockUI>(&loop);
    auto& knee = AddJoint(&action, 5);
    auto& pack = AddJoint(&action, 23);
    const BuildOrder answer = Order();
    const auto wrong = [&](int mission) { return FindWrongBlock(answer, workspace, JointTolerance(mission)); };
    EXPECT_EQ(wrong(9), nullptr);

    // Each later change sits earlier in the program than the last one, so the reported block moves
    // forward. Mission 10 tolerates the pack's 10 and the knee's -10, but not 11.
    pack.SetBagData({0, 10, 0, 0, 0, 0});
    EXPECT_EQ(wrong(9), &pack);
    knee.SetAngle(-10);
    EXPECT_EQ(wrong(9), &knee);
    EXPECT_EQ(wrong(10), nullptr);
    pack.SetBagData({0, 11, 0, 0, 0, 0});
    EXPECT_EQ(wrong(10), &pack);
    AddJoint(&action, 2);
    EXPECT_EQ(wrong(9), &action);
    loop.SetLoopValue(3);
    EXPECT_EQ(wrong(9), &loop);
}

TEST_F(AnswerCheck, ACommandInALoopResetsOnlyTheRestOfThatRound)
{
    auto& loop = Add<LoopBlockUI>(&start);
    AddJoint(&Add<ActionBlockUI>(&loop), 20).SetAngle(7);
    AddPose(&loop);
    Add<ActionBlockUI>(&loop);
    Add<ActionBlockUI>(&start);

    std::vector<int> waist;
    for (const VisualActionData& pose : AnalysisStandData(Order()))
        waist.push_back(pose.JointsData[20]);
    // Each of the two rounds gives 7, 0, 0. The action after the loop shows 7 again, so the reset
    // ended with its round.
    EXPECT_EQ(waist, (std::vector{7, 0, 0, 7, 0, 0, 7}));
}

} // namespace
} // namespace vorn

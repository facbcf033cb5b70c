/*
 * Tests the simulated robot itself, so that the other link tests can build on its behaviour.
 * Commands go through the real link, and the results are read from the robot's pose, its replies
 * or its file list.
 */
#include "LinkTest.h"

namespace vorn {
namespace {

using enum CommandType;
using SimulatedRobot = ConnectedTest;

TEST_F(SimulatedRobot, OnlyReleasedJointsGiveAndAreReadBack)
{
    Bytes readBack;
    const Subscription replies =
        link.RobotUpJointData.Subscribe([&](const BLECommand& reply) { readBack = reply.Data; });
    Bytes mask(48, 1);
    // In the mask 1 locks and 0 releases. Joint 4 is released here and locked again by the next
    // single-joint command, so joint 3 moves and joint 4 refuses.
    mask[3] = mask[4] = mask[40] = 0;
    link.Send(JointLockControl, mask);
    link.Send(OneJointLockControl, {4, 1});
    EXPECT_TRUE(robot.SetJoint(3, -20));
    EXPECT_FALSE(robot.SetJoint(4, 20));
    link.Send(LockAllJoint);
    EXPECT_FALSE(robot.SetJoint(3, 0));
    link.Send(RobotUpJoint);
    loop.Step();

    Bytes expected = SimRobot::ReferencePose();
    // Positions are offsets from the reference pose: moving joint 3 to -20 lowers its byte by 20.
    expected[3] -= 20;
    EXPECT_EQ(readBack, expected);

    expected[5] += 30;
    // A move carries one byte more than a pose, so the read-back bytes need this extra one at the
    // end.
    expected.push_back(40);
    link.Send(MoveJoint, expected);
    loop.Advance(1);
    EXPECT_EQ(robot.CurrentPose(), (Pose{0, 0, 0, -20, 0, 30}));
}

TEST_F(SimulatedRobot, StopEndsAPlayWhereItIs)
{
    link.Send(PlayCommand, Ascii("Action/land/Dance"));
    loop.Advance(1);
    link.Send(StopMove);
    const Pose stopped = robot.CurrentPose();
    loop.Advance(5);
    EXPECT_NE(stopped, Pose{});
    EXPECT_EQ(robot.CurrentPose(), stopped);
    // A stopped play must not report that it reached 100 percent.
    EXPECT_EQ(log.Count("动作进度100"), 0);
}

TEST_F(SimulatedRobot, KeepsItsFilesThroughAPowerCut)
{
    std::optional<Outcome> outcome;
    Start(uploader.Upload({.robotPath = "Action/rack/翻滚.sh"}, Bytes(59)), outcome);
    loop.Advance(1);
    // Files are uploaded with .sh but deleted and listed without it.
    link.Send(DeleteActionByFilePath, Ascii("Action/rack/Terrain"));
    robot.SetPower(false);
    loop.Advance(1);
    robot.SetPower(true);
    // The power cut ended the link, so the names are looked up after a new connection.
    ASSERT_TRUE(Connect());

    const QStringList names = link.GetActionNameDic().at(ActionType::Rack);
    EXPECT_TRUE(names.contains("翻滚"));
    EXPECT_FALSE(names.contains("Terrain"));
}

} // namespace
} // namespace vorn

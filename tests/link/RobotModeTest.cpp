/*
 * Exercises the routines that bring the robot into and out of a mode. Entering closes the
 * microphone, then repeats the mode command until a pose and a confirming reply have come in, and
 * hands back that pose. Most cases silence the robot and feed replies by hand, so that their order
 * and length are under the test's control. The waiting overlay serves as the sign that a routine
 * is still running.
 */
#include "link/RobotMode.h"
#include "LinkTest.h"

namespace vorn {
namespace {

using enum CommandType;

class RobotMode : public ConnectedTest {
protected:
    // Stays empty until an entry is confirmed, then holds the pose that the routine returned.
    std::optional<Bytes> pose;
};

TEST_F(RobotMode, AsksEveryTwoSecondsUntilConfirmed)
{
    for (const CommandType mode : {InEditor, InGame}) {
        pose.reset();
        robot.ClearReceived();
        // The first two requests go unanswered and the third succeeds, which gives three mode
        // commands two seconds apart.
        robot.Silence(mode, 2);
        Start(EnterRobotMode({.command = mode}), pose);
        EXPECT_TRUE(RunUntil([&] { return !ui.isWaiting; }));
        EXPECT_EQ(pose, SimRobot::ReferencePose());
        EXPECT_THAT(robot.ReceivedTypes(), ElementsAre(CloseMicrophone, mode, mode, mode));
        EXPECT_THAT(Gaps(robot.Received()), ElementsAre(Lasts(0.5), Lasts(2), Lasts(2)));
    }
}

TEST_F(RobotMode, ConfirmationCountsOnlyBehindAPose)
{
    robot.Silence();
    for (const bool keepsEarlierReplies : {false, true}) {
        pose.reset();
        const RoutineHandle entry = Start(EnterRobotMode({.keepsEarlierReplies = keepsEarlierReplies}), pose);
        loop.Advance(1);
        // A {0} with no pose before it confirms nothing, and the empty reply between the two does
        // not change that.
        robot.Notify({InEditor, {0}});
        robot.Notify({InEditor, {}});
        robot.Notify({InEditor, {0}});
        robot.Notify({InEditor, Bytes(48, 7)});
        robot.Notify({InEditor, Bytes(48, 8)});
        // The request is repeated in these two seconds, at 2.5 after the start. By default that
        // discards the poses 7 and 8, so the next {0} has nothing behind it. With
        // keepsEarlierReplies it confirms, and the first pose, 7, is the result.
        loop.Advance(2);
        robot.Notify({InEditor, {0}});
        loop.Advance(2);
        EXPECT_EQ(pose, keepsEarlierReplies ? std::optional(Bytes(48, 7)) : std::nullopt);
        // An unconfirmed entry would go on asking into the next round; stopping it also closes its
        // overlay.
        entry.Stop();
        EXPECT_FALSE(ui.isWaiting);
    }
}

TEST_F(RobotMode, TheBlockScreensConfirmBehindAReplyOfAnyOtherLength)
{
    // In these rows a reply longer than one byte counts as a pose, even {1, 2}. With
    // confirmsBehindAnyReply an empty reply is enough too, but a lone {0} before the last {0} is
    // not.
    const struct {
        std::vector<Bytes> replies;
        bool confirmsBehindAPose;
        bool confirmsBehindAnyReply;
    } rows[] = {
        {{Bytes(48, 7), {0}}, true, true}, {{{}, {0}}, false, true},          {{{1, 2}, {0}}, true, true},
        {{{0}, {0}}, false, false},        {{{0}, {}, {}, {0}}, false, true}, {{{0}, Bytes(48, 7), {0}}, true, true},
    };
    robot.Silence();
    for (const auto& row : rows) {
        for (const bool confirmsBehindAnyReply : {false, true}) {
            pose.reset();
            const RoutineHandle entry = Start(EnterRobotMode({.confirmsBehindAnyReply = confirmsBehindAnyReply}), pose);
            loop.Advance(1);
            for (const Bytes& reply : row.replies)
                robot.Notify({InEditor, reply});
            loop.Advance(2);
            const bool expected = confirmsBehindAnyReply ? row.confirmsBehindAnyReply : row.confirmsBehindAPose;
            EXPECT_EQ(pose.has_value(), expected) << row.replies.size() << " replies, any: " << confirmsBehindAnyReply;
            EXPECT_EQ(ui.isWaiting, !expected);
            entry.Stop();
        }
    }
}

TEST_F(RobotMode, LeavingHaltsAndThenOpensTheMicrophone)
{
    const double start = Clock::Now();
    routines.Start(LeaveRobotMode(0.5, LockAllJoint));
    EXPECT_TRUE(RunUntil([&] { return !ui.isWaiting; }));
    ASSERT_THAT(robot.ReceivedTypes(), ElementsAre(LockAllJoint, OpenMicrophone));
    // The halt command itself is delayed by the 0.5 passed in, and the microphone follows one
    // second later.
    EXPECT_THAT(robot.Received().front().time - start, Lasts(0.5));
    EXPECT_THAT(Gaps(robot.Received()), ElementsAre(Lasts(1)));
}

} // namespace
} // namespace vorn

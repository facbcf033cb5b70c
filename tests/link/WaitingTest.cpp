/*
 * Tests the counting behind the waiting overlay, which stays up as long as a counted WaitingScope
 * is open. The first two cases use the scopes alone with a counting interface, the others add a
 * link whose loss or answer ends the wait. Scopes sit in optionals so that they can be closed in
 * an order that differs from their nesting.
 */
#include "LinkTest.h"

namespace vorn {
namespace {

/// Notes how often the overlay comes and goes; it may show only while `mayShow` is on.
struct CountingUi : RecordingLinkUi {
    bool MayShowWaiting() const override { return mayShow; }
    void SetWaitingShown(bool shown) override
    {
        RecordingLinkUi::SetWaitingShown(shown);
        // Counts the calls, so a repeated "show" would be noticed even though the overlay looks
        // the same.
        ++changes;
    }

    bool mayShow = true;
    int changes = 0;
};

TEST(Waiting, TheOverlayStaysUntilTheLastOpenWaitEnds)
{
    CountingUi ui;
    std::optional<WaitingScope> first;
    std::optional<WaitingScope> second;
    first.emplace();
    second.emplace();
    first.reset();
    EXPECT_TRUE(ui.isWaiting);
    {
        const WaitingScope nested;
    }
    EXPECT_TRUE(ui.isWaiting);
    second.reset();
    EXPECT_FALSE(ui.isWaiting);
    // One change to show and one to hide: the second and the nested scope caused none.
    EXPECT_EQ(ui.changes, 2);
}

TEST(Waiting, AWaitOpenedWhileTheOverlayMayNotShowHoldsNone)
{
    CountingUi ui;
    ui.mayShow = false;
    std::optional<WaitingScope> hidden;
    hidden.emplace();
    EXPECT_FALSE(ui.isWaiting);
    ui.mayShow = true;
    {
        const WaitingScope shown;
        EXPECT_TRUE(ui.isWaiting);
    }
    EXPECT_FALSE(ui.isWaiting);
    // This scope was never counted, so closing it must not hide anything or add a third change.
    hidden.reset();
    EXPECT_EQ(ui.changes, 2);
}

class WaitingOnTheLink : public ConnectedTest {};

TEST_F(WaitingOnTheLink, ALostLinkEndsTheOpenWaitsAndLeavesTheNextOnesAlone)
{
    std::optional<WaitingScope> forTheRobot;
    forTheRobot.emplace();
    robot.DropLink();
    ASSERT_TRUE(RunUntil([&] { return !link.IsConnected(); }));
    EXPECT_FALSE(ui.isWaiting);

    std::optional<WaitingScope> next;
    next.emplace();
    // The loss already ended this wait. Counting its end again would take down the overlay of the
    // next one.
    forTheRobot.reset();
    EXPECT_TRUE(ui.isWaiting) << "the wait from before the loss no longer counts";
    next.reset();
    EXPECT_FALSE(ui.isWaiting);
}

TEST_F(WaitingOnTheLink, ARequestToConnectWaitsUntilTheTransportAnswers)
{
    link.DisConnect();
    // With the robot switched off the attempt fails, and that answer must close the overlay just
    // as success does.
    robot.SetPower(false);
    link.ConnectDevice(SimRobot::Address, SimRobot::Name);
    EXPECT_TRUE(ui.isWaiting);
    EXPECT_TRUE(RunUntil([&] { return !ui.isWaiting; }));

    robot.SetPower(true);
    EXPECT_TRUE(Connect());
    EXPECT_FALSE(ui.isWaiting);
}

} // namespace
} // namespace vorn
